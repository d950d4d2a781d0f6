/*
 * Tests for the routing and mode controllers: mix percentages, input polarity, mix slots, source
 * choice, frequency mix and effect modes. Percentages go through 100 ms timers per route entry.
 * Polarity, slot, source, frequency-mix and mode changes send at once. Switching mode through
 * Effect keeps each mode's edits in its slot, and first sends any edits still waiting on a timer.
 */
#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/models/effect.h"
#include "core/models/equalizer.h"
#include "core/models/frequency_mix.h"
#include "core/models/mix.h"
#include "core/models/source.h"
#include "core/models/volume.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/hex.h"

namespace {

using RoutingControllersTest = ControllerTest;

TEST_F(RoutingControllersTest, PercentagesSendOnePerEntryThroughTheirTimers) {
    // Two edits to one entry leave one pending send, carrying 60, and a different entry gets its
    // own, so two frames go.
    Mix::setPercentage(0, 2, 5, 40);
    Mix::setPercentage(0, 2, 5, 60);
    Mix::setPercentage(3, 1, 4, 75);
    EXPECT_EQ(Mix::instance().percentage(0, 2, 5), 60);
    clock.advance(100);
    ASSERT_EQ(link.frames.size(), 2U);
    // The percentage byte is 0x3C = 60.
    EXPECT_EQ(link.frames[0], hex("EE 0D 04 00 02 05 3C 43"));
    EXPECT_EQ(link.frames[1], hex("EE 0D 04 02 03 04 4B 54"));
}

TEST_F(RoutingControllersTest, UnknownRouteKindsMeanHighLevelInputs) {
    // Route kind 9 is not a known kind, so it falls back to the high-level inputs.
    Mix::setPercentage(9, 0, 1, 30);
    EXPECT_EQ(DataCenter::activeMode.highLevelRoutes[0][1], 30);
    // Kind -1 is unknown as well and yields 16 values.
    EXPECT_EQ(Mix::values(-1).size(), 16U);
    EXPECT_EQ(Mix::inputs(2).size(), 2U);
}

TEST_F(RoutingControllersTest, PhaseIsSentAtOnceOnTheFirstOutput) {
    // The polarity travels on output 0 of the input as the route with bit 0x80 set, so a route of
    // 100 is sent as 0xE4.
    DataCenter::activeMode.lowLevelRoutes[2][0] = 100;
    Mix::setPhase(1, 2, true);
    EXPECT_TRUE(Mix::instance().phase(1, 2));
    EXPECT_EQ(link.frames, std::vector<Bytes>{hex("EE 0D 04 01 02 00 E4 E7")});
}

TEST_F(RoutingControllersTest, APolarityTapInvertsAndTheNextPutsItBack) {
    // Each toggle inverts the stored polarity and sends one frame.
    Mix::togglePhase(1, 2);
    EXPECT_TRUE(Mix::instance().phase(1, 2));
    Mix::togglePhase(1, 2);
    EXPECT_FALSE(Mix::instance().phase(1, 2));
    EXPECT_EQ(link.frames.size(), 2U);
}

TEST_F(RoutingControllersTest, InputsAreDisabledByTheMaskOrByTheProcessorsReport) {
    auto& input = DataCenter::activeMode.lowLevelInputs[2];
    // An input is off when its bit in the mask is clear (0b1011 clears bit 2) or when the
    // processor has set disabled.
    DataCenter::masks[2] = 0b1011;
    input.disabled = 0;
    EXPECT_TRUE(Mix::instance().isInputDisabled(1, 2));
    DataCenter::masks[2] = 0b1111;
    EXPECT_FALSE(Mix::instance().isInputDisabled(1, 2));
    input.disabled = 1;
    EXPECT_TRUE(Mix::instance().isInputDisabled(1, 2));

    DataCenter::masks[1] = 0x7FFF;
    // Mask 0x7FFF has bit 15 clear, so output 15 is disabled and output 14 is not.
    EXPECT_TRUE(Mix::instance().isOutputDisabled(15));
    EXPECT_FALSE(Mix::instance().isOutputDisabled(14));
}

TEST_F(RoutingControllersTest, SetMixRefusesASourceAnotherSlotTakes) {
    // Source 2 already belongs to another slot, so the request is refused: slot 4 keeps its source
    // and nothing is sent.
    Mix::setMix(4, 2);
    EXPECT_EQ(Mix::inputOfMix(4), 4);
    EXPECT_TRUE(link.frames.empty());

    DataCenter::activeMode.mixMap[4] = noneCode;
    // With slot 4 freed, source 9 is taken, and the whole slot map goes out in one frame.
    Mix::setMix(4, 9);
    EXPECT_EQ(Mix::inputOfMix(4), 9);
    EXPECT_EQ(Mix::indexOfMix(9), 4);
    EXPECT_EQ(link.frames, std::vector<Bytes>{hex("EE F8 06 00 01 02 03 09 05 14")});
}

// removeMix clears the slot's routes and sends a zero route for each output that had one, then
// sends the slot map with that slot set to none.
TEST_F(RoutingControllersTest, RemoveMixSendsZeroRoutesForRoutedOutputsThenTheMask) {
    auto& routes = DataCenter::activeMode.mixRoutes[1];
    routes = {};
    routes[1] = 100;
    routes[7] = 50;
    routes[9] = 20;
    DataCenter::activeMode.mixInputs[1].phase = 1;
    Mix::removeMix(1);

    ASSERT_EQ(link.frames.size(), 4U);
    // The route byte is 0x80, which is zero with the polarity bit, because the input's polarity
    // stays set.
    EXPECT_EQ(link.frames[0], hex("EE 0D 04 02 03 01 80 86"));
    EXPECT_EQ(link.frames[1], hex("EE 0D 04 02 03 07 80 8C"));
    EXPECT_EQ(link.frames[2], hex("EE 0D 04 02 03 09 80 8E"));
    EXPECT_EQ(link.frames[3], hex("EE F8 06 00 FF 02 03 04 05 0D"));
    EXPECT_EQ(DataCenter::activeMode.mixMap[1], noneCode);
    EXPECT_EQ(Mix::indexOfMix(1), -1);
    EXPECT_EQ(routes, RouteRow{});
    // The polarity itself is kept after removal.
    EXPECT_EQ(DataCenter::activeMode.mixInputs[1].phase, 1);
}

TEST_F(RoutingControllersTest, AMixSourceThatIsNoInputReadsAsNone) {
    // Sources outside the input range, above or below, read as noneCode.
    DataCenter::activeMode.mixMap[0] = 200;
    EXPECT_EQ(Mix::inputOfMix(0), noneCode);
    DataCenter::activeMode.mixMap[0] = -3;
    EXPECT_EQ(Mix::inputOfMix(0), noneCode);
}

TEST_F(RoutingControllersTest, SourceFollowsItsMaskAndIsSentAtOnce) {
    // masks[5] enables sources by bit: 0b101 sets bits 0 and 2.
    DataCenter::masks[5] = 0b101;
    EXPECT_TRUE(Source::instance().enabled(2));
    EXPECT_FALSE(Source::instance().enabled(1));
    Source::set(2);
    EXPECT_EQ(DataCenter::source, 2);
    EXPECT_EQ(link.frames, std::vector<Bytes>{hex("EE 05 01 02 02")});
}

TEST_F(RoutingControllersTest, FrequencyMixSendsEveryChangeAtOnce) {
    FrequencyMix::turn(true);
    // Front is kept in whole units, so 30.9 truncates to 30.
    FrequencyMix::setFront(30.9);
    FrequencyMix::setRear(70);
    EXPECT_TRUE(FrequencyMix::instance().isOn());
    EXPECT_DOUBLE_EQ(FrequencyMix::instance().front(), 30.0);
    ASSERT_EQ(link.frames.size(), 3U);
    EXPECT_EQ(link.frames[2], hex("EE F2 03 01 1E 46 65"));

    // newTurn(false) switches the mix off and resets both values to 255 in a single frame.
    FrequencyMix::newTurn(false);
    EXPECT_EQ(DataCenter::activeMode.frequencyMix, (std::array<int, 3>{0, 255, 255}));
    EXPECT_EQ(link.frames.back(), hex("EE F2 03 00 FF FF FE"));
}

// Effect::set saves the active mode into the current slot before loading the new one, so each
// mode's unsaved edits come back when it is selected again.
TEST_F(RoutingControllersTest, ModeSwitchingKeepsEditsAndRefreshesEverything) {
    int dataUpdates = 0;
    const auto listening =
        ProcessorEvents::dataUpdated().listen([&](const std::monostate&) { ++dataUpdates; });
    int refreshes = 0;
    const auto subscription = Device::instance().listen([&] { ++refreshes; });

    DataCenter::selectMode(0);
    DataCenter::activeMode.volumes[0] = -100;
    Effect::set(2);
    EXPECT_EQ(DataCenter::modeIndex, 2);
    DataCenter::activeMode.volumes[0] = -200;
    Effect::set(0);
    EXPECT_EQ(DataCenter::activeMode.volumes[0], -100);
    Effect::set(2);
    EXPECT_EQ(DataCenter::activeMode.volumes[0], -200);

    // Each of the three mode changes raises one dataUpdated event and one Device notification.
    EXPECT_EQ(dataUpdates, 3);
    EXPECT_EQ(refreshes, 3);
    // The last frame selects mode 2.
    EXPECT_EQ(link.frames.back(), hex("EE 01 01 02 02"));
}

TEST_F(RoutingControllersTest, SaveToStoresTheSettingsAndMarksTheSlotWithoutSending) {
    DataCenter::selectMode(0);
    // saveTo sets bit 3 of savedModes, 0b1 | 0b1000 = 0b1001, without sending anything.
    DataCenter::savedModes = 0b1;
    DataCenter::activeMode.delays[4] = 321;
    Effect::saveTo(3);
    EXPECT_EQ(DataCenter::savedModes, 0b1001);
    EXPECT_TRUE(link.frames.empty());

    DataCenter::activeMode.delays[4] = 0;
    // Selecting mode 3 loads the saved settings, so the 321 comes back.
    Effect::set(3);
    EXPECT_EQ(DataCenter::activeMode.delays[4], 321);
}

// The processor applies an edit to the mode it is in when the edit arrives: edits still waiting
// for their timer go out before the switch and before a write into another slot.
TEST_F(RoutingControllersTest, EditsWaitingForTheirTimerGoOutBeforeTheModeChanges) {
    DataCenter::selectMode(0);
    Delay::set({4}, 3.21);
    Equalizer::setGain({1}, 7, -2.5);
    // The mode switch first flushes the pending gain and delay frames, then sends the mode select.
    Effect::set(2);
    ASSERT_EQ(link.frames.size(), 3U);
    EXPECT_EQ(link.frames[0][1], 0xE0);  // the gain of one band
    EXPECT_EQ(link.frames[1][1], 0x24);  // the delay of output 5
    EXPECT_EQ(link.frames[2], hex("EE 01 01 02 02"));

    Volume::setOutputHundredths(3, -300);
    // writeTo also flushes the pending volume first, then writes into slot 4.
    Effect::writeTo(4);
    ASSERT_EQ(link.frames.size(), 6U);
    EXPECT_EQ(link.frames[3][1], 0x13);
    EXPECT_EQ(link.frames[4], hex("EE F3 01 04 04"));

    clock.advance(1000);
    // Flushed timers are cancelled, so nothing goes out again when they would have fired.
    EXPECT_EQ(link.frames.size(), 6U) << "nothing is sent twice";
}

}  // namespace
