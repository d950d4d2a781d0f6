#include "core/models/channel_copy.h"

#include <gtest/gtest.h>

#include "core/models/channel_copy_buffer.h"
#include "core/models/equalizer.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"

namespace {

class ChannelCopyTest : public ControllerTest {
protected:
    ChannelCopyTest() {
        auto& source = DataCenter::activeMode.equalizers[2];
        for (int band = 0; band < bandCount; ++band) {
            source[band] = {band % 3 == 0 ? 1 : 0, band % 3 == 0 ? -300 : 0, 40 + 500 * band,
                            10 + band};
        }
        DataCenter::activeMode.crossOvers[2] = {80, -24, 12000, -12};
        DataCenter::activeMode.volumes[2] = -450;
        DataCenter::activeMode.delays[2] = 37;
        DataCenter::activeMode.phases[2] = 1;
    }

    static const ChannelEqualizers& bands(int channel) {
        return DataCenter::activeMode.equalizers[channel];
    }
};

TEST_F(ChannelCopyTest, EqAndCrossoverGoToEveryTargetAndLevelsOnlyWhenAsked) {
    const auto copied = ChannelCopy::take(2, false);
    EXPECT_TRUE(ChannelCopy::paste(copied, {2, 5, 9}).empty());
    for (const int target : {5, 9}) {
        EXPECT_EQ(bands(target), bands(2)) << target;
        EXPECT_EQ(DataCenter::activeMode.crossOvers[target], DataCenter::activeMode.crossOvers[2]);
        EXPECT_EQ(DataCenter::activeMode.volumes[target], 0);
        EXPECT_EQ(DataCenter::activeMode.phases[target], 0);
    }
    // Each target's gains, frequencies and Q values go out at once, then its crossover.
    EXPECT_EQ(link.frames.size(), 8U);

    ChannelCopy::paste(ChannelCopy::take(2, true), {7});
    clock.advance(200);
    EXPECT_EQ(DataCenter::activeMode.volumes[7], -450);
    EXPECT_EQ(DataCenter::activeMode.delays[7], 37);
    EXPECT_EQ(DataCenter::activeMode.phases[7], 1);
}

// The buffer pastes what the output had when it was copied, not what it has since.
TEST_F(ChannelCopyTest, TheBufferPastesTheOutputAsItWasCopied) {
    ChannelCopyBuffer buffer;
    EXPECT_FALSE(buffer.holdsCopy());
    EXPECT_TRUE(buffer.pasteTo({5}).empty());
    EXPECT_TRUE(link.frames.empty());

    buffer.copy(2, false);
    const auto copied = bands(2);
    DataCenter::activeMode.equalizers[2][0].gain = 500;
    buffer.pasteTo({5});
    EXPECT_EQ(buffer.copiedChannel(), 2);
    EXPECT_EQ(bands(5), copied);
}

// On the 31-band layout a band the processor does not offer stays as the target has it; a band
// beyond the target's limit of active bands arrives switched off.
TEST_F(ChannelCopyTest, WhatTheTargetCannotTakeIsLeftOutAndSaid) {
    DataCenter::eqBandCount = 31;
    DataCenter::eqValidNumbers[6] = 9;
    DataCenter::activeMode.equalizers[4][8] = {1, 250, 777, 33};
    DataCenter::activeMode.equalizers[6][8] = DataCenter::activeMode.equalizers[4][8];
    const auto before8 = bands(4)[8];

    const auto left = ChannelCopy::paste(ChannelCopy::take(2, false), {4, 6});
    ASSERT_EQ(left.size(), 2U);
    // Of the bands it does not offer, 15 and 30 are active in the copy.
    EXPECT_EQ(left[0], (ChannelCopy::Left{4, {15, 30}, {}}));
    EXPECT_EQ(bands(4)[8], before8);
    EXPECT_EQ(bands(4)[9], bands(2)[9]);
    EXPECT_EQ(bands(4)[0], bands(2)[0]);
    // Bands 0, 3, 6, ... are on in the copy; ten of them are offered, and on output 6 the last
    // one (33) is over its limit of nine.
    EXPECT_EQ(left[1].overLimit, (std::vector<int>{33}));
    EXPECT_EQ(bands(6)[33].enabled, 0);
    EXPECT_EQ(bands(6)[33].frequency, bands(2)[33].frequency);
}

TEST_F(ChannelCopyTest, APairDiffersUntilOneSideIsMirrored) {
    EXPECT_TRUE(ChannelCopy::pairDiffers(3));
    ChannelCopy::mirror(2, 3);
    EXPECT_FALSE(ChannelCopy::pairDiffers(2));
    EXPECT_EQ(DataCenter::activeMode.volumes[3], 0);
}

// Linking names every pair that differs and makes each alike, taking the side chosen; the pairs
// already alike are not sent.
TEST_F(ChannelCopyTest, LinkingMakesEveryPairAlikeFromTheSideChosen) {
    DataCenter::activeMode.crossOvers[9].lowSlope = -18;
    EXPECT_EQ(ChannelCopy::differingPairs(), (std::vector<int>{2, 8}));
    const auto before = DataCenter::activeMode;

    ChannelCopy::linkPairs(ChannelCopy::Side::right);
    EXPECT_TRUE(Equalizer::linked());
    EXPECT_TRUE(ChannelCopy::differingPairs().empty());
    EXPECT_EQ(bands(2), before.equalizers[3]);
    EXPECT_EQ(DataCenter::activeMode.crossOvers[2], before.crossOvers[3]);
    EXPECT_EQ(DataCenter::activeMode.crossOvers[8], before.crossOvers[9]);
    EXPECT_EQ(DataCenter::activeMode.crossOvers[9], before.crossOvers[9]);
    // Output 2's gains, frequencies and Q values and its crossover; output 8's crossover.
    EXPECT_EQ(link.frames.size(), 5U);
}

}  // namespace
