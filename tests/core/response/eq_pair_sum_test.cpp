// The selected output and its partner played together: the complex sum of their responses, each
// with its delay and polarity, as the EQ curve's overlays compute it from the store.
#include "core/response/eq_pair_sum.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/models/cross_over.h"
#include "core/models/delay.h"
#include "core/models/equalizer.h"
#include "core/models/phase.h"
#include "core/response/eq_curve_overlays.h"
#include "core/response/filters.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/store_filler.h"

namespace {

class EqPairSumTest : public ControllerTest {
protected:
    EqPairSumTest() {
        DataCenter::selectedChannel = 0;
        selected.followStore();
        overlays.setSumShown(true);
    }

    // The magnitude of the sum, not in dB, so that a null compares as well as a peak.
    double sumMagnitude(std::size_t point) {
        return std::pow(10.0, overlays.pairSum()[point].gain / 20);
    }

    // A band is evaluated 1e-6 dB above its gain, which moves a magnitude by some 1e-6.
    static constexpr double nudged = 1e-5;

    static double frequency(std::size_t point) { return EqResponse::FREQS()[point].real(); }

    // An analogue frequency over the analogue cut-off of a bilinear filter at `cutoff` Hz.
    static double warped(double hz, double cutoff) {
        return std::tan(filters::pi * hz / filters::sampleRate) /
               std::tan(filters::pi * cutoff / filters::sampleRate);
    }

    EqResponse selected;
    EqCurveOverlays overlays{selected};
};

// Two outputs with the same EQ, crossovers and delay: the same polarity doubles the sound
// (+6.02 dB at every frequency), opposite ones cancel it everywhere.
TEST_F(EqPairSumTest, IdenticalOutputsDoubleInPhaseAndCancelInverted) {
    for (const std::uint32_t seed : {3U, 8U, 21U}) {
        StoreFiller filler(seed);
        filler.fill();
        auto& mode = DataCenter::activeMode;
        mode.equalizers[1] = mode.equalizers[0];
        mode.crossOvers[1] = mode.crossOvers[0];
        mode.delays[1] = mode.delays[0] = 137;
        mode.phases[0] = 0;
        Equalizer::selectChannel(0);
        for (const bool inverted : {false, true, false}) {
            Phase::set({1}, inverted);
            const auto& one = selected.freqGainPairs();
            const auto& sum = overlays.pairSum();
            for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
                if (inverted) {
                    ASSERT_LT(sum[i].gain, one[i].gain - 100) << "seed " << seed << " point " << i;
                } else {
                    ASSERT_NEAR(sum[i].gain - one[i].gain, 20 * std::log10(2.0), 1e-9)
                        << "seed " << seed << " point " << i;
                }
            }
        }
    }
}

// Flat outputs 0.5 ms apart: |1 + e^-i2πfτ| = 2 |cos πfτ|, a comb whose first null is at 1 kHz.
TEST_F(EqPairSumTest, ADelayBetweenThePairCombsTheSum) {
    Delay::set({1}, 0.25);
    ASSERT_EQ(DataCenter::activeMode.delays[1], 25);  // steps of 0.02 ms
    const double tau = 0.0005;
    double deepest = 0;
    for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
        ASSERT_NEAR(sumMagnitude(i), 2 * std::abs(std::cos(filters::pi * frequency(i) * tau)),
                    nudged)
            << "point " << i;
        deepest = std::min(deepest, overlays.pairSum()[i].gain);
    }
    EXPECT_LT(deepest, -30);
}

// A second-order Butterworth low-pass and high-pass at 1 kHz: in phase they sum to
// (1 - x^2) / D, a notch at the crossover; with one inverted to (1 + x^2) / D, +3 dB there, where
// |D|^2 = 1 + x^4. The polarity of either output counts.
TEST_F(EqPairSumTest, ASecondOrderCrossoverPairDipsUnlessOneSideIsInverted) {
    CrossOver::setLowSlope({0}, -12);
    CrossOver::setLowFrequency({0}, 1000);
    CrossOver::setHighSlope({1}, -12);
    CrossOver::setHighFrequency({1}, 1000);
    struct Case {
        bool selectedInverted;
        bool partnerInverted;
        double sign;  // of x^2 in the numerator
    };
    for (const auto& c : {Case{false, false, -1}, Case{false, true, 1}, Case{true, false, 1},
                          Case{true, true, -1}}) {
        Phase::set({0}, c.selectedInverted);
        Phase::set({1}, c.partnerInverted);
        for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
            const double x = warped(frequency(i), 1000);
            const double expected = std::abs(1 + c.sign * x * x) / std::sqrt(1 + x * x * x * x);
            ASSERT_NEAR(sumMagnitude(i), expected, nudged)
                << c.selectedInverted << c.partnerInverted << " point " << i;
        }
    }
}

// The sum follows edits of either output and a new selection, which brings another partner.
TEST_F(EqPairSumTest, FollowsEitherOutputAndTheSelection) {
    const auto expectSum = [this](int first, int second, const char* after) {
        EqResponse a;
        a.followChannel(first);
        EqResponse b;
        b.followChannel(second);
        EqPairSum fresh;
        const auto& expected = fresh.update({a, 0, false}, {b, 0, false});
        const auto& sum = overlays.pairSum();
        for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
            ASSERT_EQ(sum[i].gain, expected[i].gain) << after << ", point " << i;
        }
    };
    Equalizer::setGain({0}, 12, 5.5);
    expectSum(0, 1, "an edit of the selected output");
    CrossOver::setHighSlope({1}, -18);
    expectSum(0, 1, "an edit of the partner");
    DataCenter::activeMode.equalizers[6][3].gain = -900;
    Equalizer::selectChannel(7);
    expectSum(7, 6, "another selection");
}

}  // namespace
