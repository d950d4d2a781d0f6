// Alignment from impulses of a car's two sides (subwoofer, woofer, mid and tweeter each), their
// arrivals at random fractions of a sample, random polarities, noise, a reflection and a cabin
// mode: the delays that put them together and the polarities that make each sound right.
#include "core/measurements/impulse_alignment.h"

#include <gtest/gtest.h>

#include <random>

#include "support/synthetic_impulse.h"

namespace {

// The band limits in hertz for each synthetic pulse, and the cross-over passed with that output to
// the alignment; the subwoofer's low slope and the tweeter's high slope are 0.
struct Driver {
    double low;
    double high;
    CrossOverModel crossOver;
};

// Subwoofer, woofer, mid and tweeter, crossed at 80 Hz, 400 Hz and 3 kHz.
const std::array<Driver, 4> drivers = {{
    {20, 80, {20, 0, 80, -24}},
    {80, 400, {80, -24, 400, -24}},
    {400, 3000, {400, -24, 3000, -24}},
    {3000, 20000, {3000, -24, 20000, 0}},
}};

// The same index in all three vectors refers to one impulse: left subwoofer to tweeter first, then
// right. The arrivals and polarities are the truth that the proposal is checked against.
struct Trial {
    std::vector<Impulse> impulses;
    std::vector<double> arrivals;
    std::vector<bool> inverted;
};

// Each of the eight pulses arrives 2 to 6 ms after time zero, with a coin-flip polarity and a
// reflection 0.5 to 1.5 ms later at -10 to -4 dB. All of them share one noise level below peak.
// Every draw comes from the one generator, so the test's seed fixes the whole trial.
Trial trial(std::mt19937& random, double noiseBelowPeak) {
    std::uniform_real_distribution<double> arrival(0.002, 0.006);
    std::uniform_real_distribution<double> reflection(0.0005, 0.0015);
    std::uniform_real_distribution<double> reflectionLevel(-10, -4);
    std::bernoulli_distribution flip(0.5);
    Trial made;
    for (int side = 0; side < 2; ++side) {
        for (const auto& driver : drivers) {
            SyntheticImpulse pulse;
            pulse.low = driver.low;
            pulse.high = driver.high;
            pulse.delay = arrival(random);
            pulse.inverted = flip(random);
            pulse.reflectionDelay = reflection(random);
            pulse.reflectionLevel = reflectionLevel(random);
            pulse.noiseBelowPeak = noiseBelowPeak;
            // Only the subwoofer band starts below 50 Hz, so only it carries the cabin mode.
            pulse.cabinMode = driver.low < 50 ? 6 : 0;
            pulse.seconds = 0.25;
            // Each pulse's noise is seeded from the shared generator rather than a fixed value, so
            // the pulses differ yet still repeat from run to run.
            pulse.seed = static_cast<unsigned>(random());
            made.impulses.push_back(pulse.make());
            made.arrivals.push_back(pulse.delay);
            made.inverted.push_back(pulse.inverted);
        }
    }
    return made;
}

// Each output points into made.impulses, so made must outlive the returned vector. Every output is
// passed 0.0 and false as its last two values.
std::vector<ImpulseAlignment::Output> outputsOf(const Trial& made) {
    std::vector<ImpulseAlignment::Output> outputs;
    for (std::size_t i = 0; i < made.impulses.size(); ++i) {
        // Channels 0, 2, 4, 6 on the left, 1, 3, 5, 7 on the right.
        const int side = static_cast<int>(i / drivers.size());
        // For example, i = 5 gives side 1 and driver 1, the right woofer, which is channel 2·1+1 =
        // 3.
        const int driver = static_cast<int>(i % drivers.size());
        outputs.push_back({2 * driver + side, &made.impulses[i],
                           drivers[static_cast<std::size_t>(driver)].crossOver, 0.0, false});
    }
    return outputs;
}

// Three noise levels of 34 runs each make 102 trials, each comparing two mid-tweeter pairs: 204
// comparisons. At least 99% of them must fall within one step. Polarity, by contrast, must be
// right for every output in every trial.
TEST(ImpulseAlignmentTest, MidsAndTweetersLandWithinAStepAndEveryPolarityIsRight) {
    std::mt19937 random(2026);
    int trials = 0;
    int withinAStep = 0;
    for (const double noise : {45.0, 60.0, 75.0}) {
        for (int run = 0; run < 34; ++run) {
            const auto made = trial(random, noise);
            const auto outputs = outputsOf(made);
            const auto result = ImpulseAlignment::propose(outputs);
            ASSERT_TRUE(result.refused.empty());
            ASSERT_EQ(result.outputs.size(), outputs.size());
            // Three crossings a side, each between neighbours, each summing at least as well.
            ASSERT_EQ(result.crossings.size(), 6U);
            for (const auto& crossing : result.crossings) {
                // Under the channel layout of outputsOf, neighbours on one side are exactly two
                // channels apart.
                EXPECT_EQ(crossing.higher - crossing.lower, 2);
                // The 1e-9 allowance lets a crossing that the alignment left unchanged pass.
                EXPECT_GE(crossing.after, crossing.before - 1e-9) << crossing.frequency;
            }
            EXPECT_GE(result.crossings.front().frequency, result.crossings.back().frequency);
            ASSERT_TRUE(result.sumBefore && result.sumAfter);
            EXPECT_GT(*result.sumAfter, -1.5);
            for (std::size_t i = 0; i < outputs.size(); ++i) {
                EXPECT_EQ(result.outputs[i].inverted, made.inverted[i])
                    << "output " << i << " at " << noise << " dB";
                EXPECT_GE(result.outputs[i].delay, 0);
                EXPECT_LE(result.outputs[i].delay, ImpulseAlignment::maxDelay);
            }
            // What reaches the seat together: each side's mid and tweeter against each other.
            for (const std::size_t side : {0U, 4U}) {
                // side is 0 or 4, the first index of the left or right outputs; the mid sits 2
                // after it and the tweeter 3 after it.
                const std::size_t mid = side + 2;
                const std::size_t tweeter = side + 3;
                // Delaying the earlier driver by the gap makes both arrive together. If the mid
                // arrives at 3 ms and the tweeter at 4 ms, the truth is 1 ms, so the mid should be
                // delayed 1 ms more than the tweeter.
                const double proposed = result.outputs[mid].delay - result.outputs[tweeter].delay;
                const double truth = made.arrivals[tweeter] - made.arrivals[mid];
                ++trials;
                // One step of tolerance, plus 1e-9 so that rounding at exactly one step still
                // counts.
                withinAStep += std::abs(proposed - truth) <= ImpulseAlignment::step + 1e-9 ? 1 : 0;
            }
        }
    }
    // With integer division, 204·99/100 is 201, so at most three comparisons may miss.
    EXPECT_GE(withinAStep, trials * 99 / 100) << withinAStep << " of " << trials;
}

TEST(ImpulseAlignmentTest, AnImpulseBuriedInNoiseIsRefused) {
    std::mt19937 random(7);
    auto made = trial(random, 60);
    // The fields are low, high, delay, polarity, reflection delay, reflection level and noise
    // below peak. The noise here sits only 0.5 dB under the peak.
    SyntheticImpulse buried{400, 3000, 0.003, false, 0, -6, 0.5};
    buried.seconds = 0.25;
    made.impulses[2] = buried.make();
    const auto result = ImpulseAlignment::propose(outputsOf(made));
    // Impulse 2 is the left mid, channel 4 in outputsOf's numbering. A single refusal leaves no
    // output proposed at all, not just the buried one's.
    EXPECT_EQ(result.refused, std::vector<int>{4});
    EXPECT_TRUE(result.outputs.empty());
}

}  // namespace
