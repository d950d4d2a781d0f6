/*
 * Checks ModeModel's factory defaults and its route and input accessors, then DataCenter's
 * handling of its six mode slots. DataCenter keeps static state shared by every test in the
 * process. activeMode is the working copy, and modes holds the stored slots. selectMode loads a
 * slot into activeMode; with true as its second argument it first writes activeMode back into the
 * slot being left. saveModeTo copies activeMode into another slot without switching, and reset
 * brings back factory modes while names, masks, savedModes and eqValidNumbers are kept.
 */
#include "core/store/data_center.h"

#include <gtest/gtest.h>

namespace {

// Every channel's equalizer must equal defaultBands(), which starts all bands disabled at zero
// gain; the spot checks cover both ends of the band table and the bands where Q changes, 90 at
// band 15 and 70 at band 16.
TEST(ModeModel, DefaultsMatchTheFactorySettings) {
    const ModeModel mode;
    for (const auto& channel : mode.equalizers) {
        EXPECT_EQ(channel, ModeModel::defaultBands());
    }
    const auto& bands = ModeModel::defaultBands();
    for (const auto& band : bands) {
        EXPECT_EQ(band.enabled, 0);
        EXPECT_EQ(band.gain, 0);
    }
    EXPECT_EQ(bands[0].frequency, 20);
    EXPECT_EQ(bands[15].frequency, 565);
    EXPECT_EQ(bands[15].q, 90);
    EXPECT_EQ(bands[16].q, 70);
    EXPECT_EQ(bands[21].frequency, 1425);
    EXPECT_EQ(bands[21].q, 90);
    EXPECT_EQ(bands[30].frequency, 7300);
    EXPECT_EQ(bands[30].q, 100);
    EXPECT_EQ(bands[35].frequency, 20000);
    EXPECT_EQ(mode.crossOvers[9], (CrossOverModel{20, 0, 20000, 0}));
    EXPECT_EQ(mode.frequencyMix, (std::array<int, 3>{0, 50, 50}));
    EXPECT_EQ(mode.mixMap, (std::array<int, 6>{0, 1, 2, 3, 4, 5}));
    EXPECT_EQ(mode.noises[2], (NoiseModel{0, -65, 10, false}));
    EXPECT_EQ(mode.panoramic.dBass, (DBassModel{0, 255, 255, 40, 0, 0, 5, 3, 0, 0, 0}));
    EXPECT_EQ(mode.panoramic.surround.ch16, 255);
    EXPECT_EQ(mode.panoramic.surround.centerOutput, 0);
}

TEST(ModeModel, DefaultRoutesFeedTheListedOutputsAtFullLevel) {
    const ModeModel mode;
    // Collects the outputs a row feeds at level 100 and fails on any cell that is neither 100 nor
    // 0, so each row is checked whole, not only at its listed outputs.
    auto fullOutputs = [](const RouteRow& row) {
        std::vector<int> outputs;
        for (int output = 0; output < outputCount; ++output) {
            if (row[output] == 100) {
                outputs.push_back(output);
            } else {
                EXPECT_EQ(row[output], 0);
            }
        }
        return outputs;
    };
    using Outputs = std::vector<int>;
    EXPECT_EQ(fullOutputs(mode.highLevelRoutes[0]), (Outputs{0, 4, 6, 12, 14}));
    EXPECT_EQ(fullOutputs(mode.highLevelRoutes[5]), (Outputs{9}));
    // Row 6 of the high-level matrix feeds no output: every cell must be 0.
    EXPECT_EQ(fullOutputs(mode.highLevelRoutes[6]), Outputs{});
    EXPECT_EQ(fullOutputs(mode.lowLevelRoutes[3]), (Outputs{3, 11, 15}));
    EXPECT_EQ(fullOutputs(mode.digitalRoutes[1]), (Outputs{1, 3, 5, 7, 9, 11, 13, 15}));
    EXPECT_EQ(fullOutputs(mode.mixRoutes[0]), (Outputs{0, 6, 8, 10, 12, 14}));
    EXPECT_EQ(fullOutputs(mode.mixRoutes[4]), (Outputs{4}));
}

TEST(ModeModel, RoutesByKindReachTheirMatrixAndRefuseWhatIsOutside) {
    ModeModel mode;
    // routes and input hand back references: a write through routes(3, 5) must land in
    // mixRoutes[5], and one through input(1, 3) in lowLevelInputs[3].
    mode.routes(3, 5)[2] = 42;
    mode.input(1, 3).phase = 1;
    EXPECT_EQ(mode.mixRoutes[5][2], 42);
    EXPECT_EQ(mode.lowLevelInputs[3].phase, 1);
    // Outside what the accessors accept, they must throw std::out_of_range instead of handing back
    // a reference.
    EXPECT_THROW(mode.routes(1, 4), std::out_of_range);
    EXPECT_THROW(mode.input(4, 0), std::out_of_range);
}

TEST(DataCenter, EditsStayInTheActiveModeUntilSaved) {
    // Edits to activeMode stay out of slot 2 until a save; selectMode(4, true) then writes -500
    // into slot 2 before it loads slot 4.
    DataCenter::selectMode(2);
    DataCenter::activeMode.volumes[0] = -500;
    EXPECT_EQ(DataCenter::modes[2].volumes[0], 0);

    DataCenter::selectMode(4, true);
    EXPECT_EQ(DataCenter::modes[2].volumes[0], -500);
    EXPECT_EQ(DataCenter::activeMode, DataCenter::modes[4]);
    EXPECT_EQ(DataCenter::modeIndex, 4);

    // The copy is deep: editing the active mode leaves the slot alone.
    DataCenter::activeMode.equalizers[0][0].gain = 300;
    EXPECT_EQ(DataCenter::modes[4].equalizers[0][0].gain, 0);
}

// Reselecting slot 1 without saving reloads it from the slot: 77 was saved into it, so the 99
// written afterwards is dropped.
TEST(DataCenter, ReselectingTheActiveSlotKeepsEditsOnlyWithSave) {
    DataCenter::selectMode(1);
    DataCenter::activeMode.delays[3] = 77;
    DataCenter::selectMode(1, true);
    EXPECT_EQ(DataCenter::activeMode.delays[3], 77);
    DataCenter::selectMode(1);
    EXPECT_EQ(DataCenter::activeMode.delays[3], 77);
    DataCenter::activeMode.delays[3] = 99;
    DataCenter::selectMode(1);
    EXPECT_EQ(DataCenter::activeMode.delays[3], 77);
}

TEST(DataCenter, SaveModeToCopiesTheEditsWithoutSwitching) {
    DataCenter::selectMode(0);
    DataCenter::activeMode.phases[5] = 1;
    // The edit goes to slot 3 while slot 0 and modeIndex stay as they were; only selecting slot 3
    // brings the edit back into activeMode.
    DataCenter::saveModeTo(3);
    EXPECT_EQ(DataCenter::modeIndex, 0);
    EXPECT_EQ(DataCenter::modes[3].phases[5], 1);
    EXPECT_EQ(DataCenter::modes[0].phases[5], 0);
    DataCenter::selectMode(3);
    EXPECT_EQ(DataCenter::activeMode.phases[5], 1);
}

TEST(DataCenter, ModeSlotsOutsideTheSixAreRefused) {
    // Valid slots run from 0 to 5, so both 6 and -1 must throw.
    EXPECT_THROW(DataCenter::selectMode(6), std::out_of_range);
    EXPECT_THROW(DataCenter::saveModeTo(-1), std::out_of_range);
}

TEST(DataCenter, ResetRestoresFactoryModesAndKeepsNamesMasksAndSavedModes) {
    // Every kind of state is dirtied first; the checks after reset show which kinds return to
    // factory values and which survive.
    DataCenter::modes[5].volumes[0] = -300;
    DataCenter::selectMode(5);
    DataCenter::source = 4;
    DataCenter::mutes[1] = 1;
    DataCenter::tests[2] = 9;
    DataCenter::outputNames[0] = "Sub";
    DataCenter::masks[1] = 0x00FF;
    DataCenter::savedModes = 0b100001;
    DataCenter::eqValidNumbers[0] = 20;

    DataCenter::reset();

    const ModeModel factory;
    for (const auto& mode : DataCenter::modes) {
        EXPECT_EQ(mode, factory);
    }
    EXPECT_EQ(DataCenter::activeMode, factory);
    EXPECT_EQ(DataCenter::modeIndex, 0);
    EXPECT_EQ(DataCenter::source, 0);
    EXPECT_EQ(DataCenter::mutes[1], 0);
    EXPECT_EQ(DataCenter::tests[2], 0);
    EXPECT_EQ(DataCenter::outputNames[0], "Sub");
    EXPECT_EQ(DataCenter::masks[1], 0x00FF);
    EXPECT_EQ(DataCenter::savedModes, 0b100001);
    EXPECT_EQ(DataCenter::eqValidNumbers[0], 20);
}

}  // namespace
