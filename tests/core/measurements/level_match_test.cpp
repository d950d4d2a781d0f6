/*
 * LevelMatch proposes volume changes from the level heard from each output. Partner outputs meet
 * at the quieter of the two, subwoofers are brought to the front's level plus a balance, and a
 * volume stops at its limit even when the change asks for more. levelOver power-averages analyser
 * points inside a passband, and levelOf takes that passband from an output's cross-over. apply
 * writes only the volumes that change, and the change reaches the link once the clock advances.
 */
#include "core/measurements/level_match.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"

namespace {

// 1L and 1R play the front, 6L and 6R (10 and 11) are subwoofers below 80 Hz; 1R is at -2 dB.
class LevelMatchTest : public ControllerTest {
protected:
    LevelMatchTest() {
        for (const std::size_t sub : {10U, 11U}) {
            DataCenter::activeMode.crossOvers[sub] = {20, 0, 80, -24};
        }
        // Volumes are in hundredths of a dB, so -200 is the -2 dB of output 1R.
        DataCenter::activeMode.volumes[1] = -200;
    }
};

struct MatchCase {
    std::string name;
    std::vector<LevelMatch::Heard> heard;
    double balance;
    // Per output heard, in the order of their channels: the change and the new volume.
    std::vector<std::pair<double, double>> expected;
};

// For a pair 3 dB apart, 1R is louder, so it drops 3 dB from -2 to -5. With a balance of 4, the
// front at -30 targets -26, so subwoofer 10 at -36 rises 10 dB and subwoofer 11 at -35 rises 9. A
// subwoofer heard at -60 asks for +30, but its volume stops at 20.
TEST_F(LevelMatchTest, PairsMeetAtTheQuieterAndSubwoofersFollowTheFrontAndTheBalance) {
    const std::vector<MatchCase> cases = {
        {"a pair 3 dB apart", {{0, -30}, {1, -27}}, 0, {{0, 0}, {-3, -5}}},
        {"subwoofers at the front plus 4 dB",
         {{0, -30}, {1, -30}, {10, -36}, {11, -35}},
         4,
         {{0, 0}, {0, -2}, {10, 10}, {9, 9}}},
        {"a volume held at its limit", {{0, -30}, {10, -60}}, 0, {{0, 0}, {30, 20}}},
        {"an output without a partner or subwoofer", {{4, -20}}, 0, {{0, 0}}},
    };
    for (const auto& c : cases) {
        const auto proposals = LevelMatch::propose(c.heard, c.balance);
        ASSERT_EQ(proposals.size(), c.expected.size()) << c.name;
        for (std::size_t i = 0; i < proposals.size(); ++i) {
            EXPECT_NEAR(proposals[i].change, c.expected[i].first, 1e-9) << c.name << " " << i;
            EXPECT_NEAR(proposals[i].volume, c.expected[i].second, 1e-9) << c.name << " " << i;
        }
    }
}

// Only the -30 and -20 dB points at 100 Hz and 1 kHz fall within 50 to 2000 Hz, and their powers
// are averaged. No point falls within 2000 to 5000 Hz, so that call returns nothing.
TEST_F(LevelMatchTest, TheLevelIsThePowerAverageOverThePassband) {
    const std::vector<RealTimeAnalyser::Point> points = {
        {30, 0}, {100, -30}, {1000, -20}, {10000, 0}};
    EXPECT_NEAR(*LevelMatch::levelOver(points, {50, 2000}), 10 * std::log10((1e-3 + 1e-2) / 2),
                1e-9);
    EXPECT_FALSE(LevelMatch::levelOver(points, {2000, 5000}));
    // A subwoofer's passband ends at its low-pass: only 30 Hz lies under it.
    EXPECT_DOUBLE_EQ(*LevelMatch::levelOf(10, points), 0);
}

TEST_F(LevelMatchTest, ApplyingSetsOnlyTheVolumesThatChange) {
    const std::vector<LevelMatch::Heard> heard = {{0, -30}, {1, -27}};
    LevelMatch::apply(LevelMatch::propose(heard, 0));
    EXPECT_EQ(DataCenter::activeMode.volumes[0], 0);
    // Output 1 moves to -500, that is -5 dB. Output 0 stays at 0, so after the clock advances a
    // single frame goes out.
    EXPECT_EQ(DataCenter::activeMode.volumes[1], -500);
    clock.advance(100);
    EXPECT_EQ(link.frames.size(), 1U);
}

}  // namespace
