/*
 * Checks CrossOver's setters and order lookups against the shared DataCenter store and the
 * recorded link. A setter writes every listed channel at once and notifies listeners once. The
 * processor hears of each channel only when a 100 ms timer fires.
 */
#include "core/models/cross_over.h"

#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/hex.h"

namespace {

using CrossOverTest = ControllerTest;

TEST_F(CrossOverTest, SlopeAndCornerEditedTogetherSendTheChannelTwice) {
    CrossOver::setHighSlope({1}, -12);
    clock.advance(30);
    // The slope's timer fires at 100 ms and the frequency's, armed at 30 ms, fires at 130. The
    // second frequency call adds no frame of its own.
    CrossOver::setHighFrequency({1}, 70);
    CrossOver::setHighFrequency({1}, 80);
    clock.advance(69);
    EXPECT_TRUE(link.frames.empty());
    clock.advance(1);
    ASSERT_EQ(link.frames.size(), 1U);
    clock.advance(30);
    ASSERT_EQ(link.frames.size(), 2U);
    // Both carry the whole channel as the store holds it when each timer fires.
    EXPECT_EQ(link.frames[0], hex("EE 51 07 01 00 50 F4 4E 20 00 B3"));
    EXPECT_EQ(link.frames[1], link.frames[0]);
}

TEST_F(CrossOverTest, ASetterWritesEveryListedChannelAndArmsOneTimerEach) {
    int notifications = 0;
    const auto subscription = CrossOver::instance().listen([&] { ++notifications; });
    CrossOver::setLowSlope({2, 3}, -24);
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(CrossOver::instance().lowSlope(2), -24);
    EXPECT_EQ(CrossOver::instance().lowSlope(3), -24);
    clock.advance(100);
    ASSERT_EQ(link.frames.size(), 2U);
    // Byte 3 of each frame carries the channel, so channels 2 and 3 each get their own frame.
    EXPECT_EQ(link.frames[0][3], 2);
    EXPECT_EQ(link.frames[1][3], 3);
}

TEST_F(CrossOverTest, OrdersFollowTheSlopeListCappedAtFour) {
    const std::vector<std::pair<int, int>> slopeToOrder = {
        {0, 0}, {-6, 1}, {-12, 2}, {-18, 3}, {-24, 4}, {-30, 4}, {-36, 4}, {-48, 4}, {-9, -1}};
    for (const auto& [slope, order] : slopeToOrder) {
        DataCenter::activeMode.crossOvers[5].highSlope = slope;
        DataCenter::activeMode.crossOvers[5].lowSlope = slope;
        EXPECT_EQ(CrossOver::getHighOrder(5), order) << slope;
        EXPECT_EQ(CrossOver::getLowOrder(5), order) << slope;
    }
    // Channel 0 as the fixture leaves it has order 0, its high-pass corner at 20 Hz and its
    // low-pass corner at 20000 Hz.
    EXPECT_EQ(CrossOver::getHighOrder(0), 0);
    EXPECT_EQ(CrossOver::getHighFrequency(0), 20);
    EXPECT_EQ(CrossOver::getLowFrequency(0), 20000);
}

}  // namespace
