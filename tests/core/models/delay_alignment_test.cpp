// Grouped delay steps and time alignment from distances.
#include <gtest/gtest.h>

#include "core/models/delay_group.h"
#include "core/models/time_alignment.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"

namespace {

using DelayGroupTest = ControllerTest;

int stored(int channel) {
    return DataCenter::activeMode.delays[static_cast<std::size_t>(channel)];
}

TEST_F(DelayGroupTest, AStepMovesTheTickedOutputsThatStayWithinTheLimits) {
    DelayGroup group;
    int ticks = 0;
    const auto listening = group.listen([&] { ++ticks; });
    for (const int channel : {0, 1, 2}) {
        group.setGrouped(channel, true);
    }
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(group.channels(1), (Delay::Channels{0, 1, 2}));
    EXPECT_EQ(group.channels(5), (Delay::Channels{5}));

    DataCenter::activeMode.delays[0] = 1000;  // 20 ms
    DataCenter::activeMode.delays[2] = 0;
    group.step(1, 0.02);
    EXPECT_EQ(stored(0), 1000);
    EXPECT_EQ(stored(1), 1);
    EXPECT_EQ(stored(2), 1);
    group.step(2, -0.02);
    group.step(2, -0.02);
    EXPECT_EQ(stored(0), 998);
    EXPECT_EQ(stored(1), 0);
    EXPECT_EQ(stored(2), 0);
    group.step(5, 0.02);
    EXPECT_EQ(stored(5), 1);

    DelayGroup::setMilliseconds(1, 7.36);
    EXPECT_EQ(stored(1), 368);
    EXPECT_EQ(stored(0), 998);
    EXPECT_DOUBLE_EQ(DelayGroup::milliseconds(1), 7.36);
    clock.advance(100);
    EXPECT_EQ(link.frames.size(), 4U);  // outputs 0, 1, 2, 5
}

TEST_F(DelayGroupTest, DistancesGiveTheDelaysThatMeetTheFarthestSpeaker) {
    TimeAlignment::Distances distances;
    distances[0] = 120;
    distances[1] = 95;
    distances[2] = 60;
    DataCenter::activeMode.delays[3] = 250;
    const auto plan = TimeAlignment::apply(distances);
    ASSERT_TRUE(plan.possible());
    EXPECT_DOUBLE_EQ(*plan.milliseconds(0), 0.0);
    EXPECT_DOUBLE_EQ(*plan.milliseconds(1), 0.74);
    EXPECT_DOUBLE_EQ(*plan.milliseconds(2), 1.76);
    EXPECT_FALSE(plan.milliseconds(3));
    EXPECT_EQ(stored(0), 0);
    EXPECT_EQ(stored(1), 37);
    EXPECT_EQ(stored(2), 88);
    EXPECT_EQ(stored(3), 250);  // no distance, no change
}

TEST_F(DelayGroupTest, ASpreadBeyondTwentyMillisecondsChangesNothing) {
    TimeAlignment::Distances distances;
    distances[4] = 700;
    distances[5] = 20.5;
    distances[6] = 19;
    distances[7] = 100;
    DataCenter::activeMode.delays[7] = 12;
    const auto plan = TimeAlignment::apply(distances);
    EXPECT_FALSE(plan.possible());
    EXPECT_EQ(plan.outOfReach, (std::vector<int>{6}));  // 681 cm is 20.03 ms
    EXPECT_EQ(*plan.steps[5], 999);                     // 679.5 cm is 19.98 ms
    EXPECT_EQ(stored(7), 12);
    clock.advance(100);
    EXPECT_TRUE(link.frames.empty());
}

// A distance beyond the longest the dialog takes (one from the settings file, say) counts as the
// longest: 1e20 cm made the other delays overflow, and an output out of reach looked within it.
TEST_F(DelayGroupTest, ADistanceBeyondTheLongestCountsAsTheLongest) {
    TimeAlignment::Distances distances;
    distances[0] = 1e20;
    distances[1] = 990;
    distances[2] = 100;
    const auto plan = TimeAlignment::plan(distances);
    EXPECT_EQ(*plan.steps[0], 0);
    EXPECT_EQ(*plan.steps[1], 15);                      // 10 cm is 0.29 ms
    EXPECT_EQ(plan.outOfReach, (std::vector<int>{2}));  // 900 cm is 26.47 ms
}

}  // namespace
