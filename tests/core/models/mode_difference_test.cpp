/*
 * Parametrised test of ModeDifference, which compares two ModeModel values, lists the steps that
 * turn the first into the second, and applies them through the controllers. Each table row changes
 * a copy of the active mode and gives the steps expected in order. It also gives the frame heads
 * expected at once and those expected after the 100 ms timers. After applying the steps, the test
 * checks that no difference is left between the active mode and the target.
 */
#include "core/models/mode_difference.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/frame_heads.h"

namespace {

using Part = ModeDifference::Part;
using Step = ModeDifference::Step;

// One row holds a trace name, the change made to the target, the expected steps, and the hex
// prefixes of frames sent at once and of frames sent when timers fire.
struct Difference {
    const char* name;
    std::function<void(ModeModel&)> change;
    std::vector<Step> steps;
    std::vector<const char*> atOnce;
    std::vector<const char*> after100Ms;
};

const std::vector<Difference>& differences() {
    static const std::vector<Difference> table = {
        {"nothing", [](ModeModel&) {}, {}, {}, {}},
        {"fields no command carries",
         [](ModeModel& m) {
             // These fields change but produce no step and no frame.
             m.reserved[1] = 9;
             m.lowLevelInputs[2].disabled = 1;
             m.panoramic.surround.reserved = 3;
         },
         {},
         {},
         {}},
        {"a volume and a delay",
         [](ModeModel& m) {
             // Volume and delay steps both go through timers, so their frames appear only after
             // 100 ms.
             m.volumes[3] = -500;
             m.delays[15] = 213;
         },
         {{Part::volume, 3}, {Part::delay, 15}},
         {},
         {"EE 13 01 EC EC", "EE 2F 02 00 D5 D5"}},
        {"bands of one channel go as whole-channel frames",
         [](ModeModel& m) {
             // Several bands of channel 2 collapse into one equalizer step, sent as a
             // whole-channel gain frame and a whole-channel Q frame. Frequencies are unchanged, so
             // no frequency frame goes.
             m.equalizers[2][5].gain = 300;
             m.equalizers[2][5].enabled = 1;
             m.equalizers[2][30].gain = -125;
             m.equalizers[2][6].q = 44;
         },
         {{Part::equalizer, 2}},
         {"EE 42", "EE 72"},
         {}},
        {"a crossover as one frame",
         [](ModeModel& m) {
             m.crossOvers[4] = {90, -24, 5000, -12};
         },
         {{Part::crossOver, 4}},
         {"EE 51 07 04 00 5A E8 13 88 F4"},
         {}},
        {"a route and its input's polarity",
         [](ModeModel& m) {
             // The polarity is its own step, sent at once on output 0 of that input, while the
             // route itself waits for its timer.
             m.lowLevelRoutes[2][5] = 60;
             m.lowLevelInputs[2].phase = 1;
         },
         {{Part::route, 1, 2, 5}, {Part::inputPhase, 1, 2}},
         {"EE 0D 04 01 02 00 80"},
         {"EE 0D 04 01 02 05 BC"}},
        {"the mix slots, the gates, the mixing and the master volume",
         [](ModeModel& m) {
             // The steps follow ModeDifference's own order by kind, not the order in which the
             // change sets the fields.
             m.mixMap[1] = noneCode;
             m.noises[2].isOn = 1;
             m.frequencyMix = {1, 30, 70};
             m.masterVolume = -7;
         },
         {{Part::masterVolume}, {Part::mixMap}, {Part::noiseGates}, {Part::frequencyMix}},
         {"EE F8 06 00 FF 02 03 04 05", "EE 0E 07 04", "EE F2 03 01 1E 46"},
         {"EE 07 01 F9 F9"}},
        {"bass and surround items",
         [](ModeModel& m) {
             m.panoramic.dBass.lp = 12;
             m.panoramic.surround.ch16 = 3;
         },
         {{Part::bass, 7}, {Part::surround, 28}},
         {"EE E3 03 07 00 0C", "EE E3 03 1C 00 03"},
         {}},
    };
    return table;
}

class ModeDifferenceTest : public ControllerTest,
                           public ::testing::WithParamInterface<std::size_t> {};

TEST_P(ModeDifferenceTest, SendsOnlyWhatDiffersAndEndsOnTheTarget) {
    const auto& difference = differences()[GetParam()];
    SCOPED_TRACE(difference.name);
    // Slot i is given source i, so that every row starts from a known slot map.
    for (std::size_t slot = 0; slot < mixSlotCount; ++slot) {
        DataCenter::activeMode.mixMap[slot] = static_cast<int>(slot);
    }
    auto target = DataCenter::activeMode;
    difference.change(target);
    // The steps are computed from the current active mode, and apply then moves
    // DataCenter::activeMode toward the target.
    const ModeDifference steps(DataCenter::activeMode, target);
    EXPECT_EQ(steps.steps(), difference.steps);

    steps.apply();
    // Frames sent during apply are checked apart from those the timers send, split at the count
    // taken before the clock advances.
    EXPECT_EQ(frameHeads(link.frames, 0, difference.atOnce), expectedHeads(difference.atOnce));
    const auto sentAtOnce = link.frames.size();
    clock.advance(100);
    EXPECT_EQ(frameHeads(link.frames, sentAtOnce, difference.after100Ms),
              expectedHeads(difference.after100Ms));
    // Afterwards nothing may differ between the active mode and the target.
    EXPECT_TRUE(ModeDifference(DataCenter::activeMode, target).empty());
}

// One test instance is created for each table row.
INSTANTIATE_TEST_SUITE_P(EachKind, ModeDifferenceTest,
                         ::testing::Range<std::size_t>(0, differences().size()));

}  // namespace
