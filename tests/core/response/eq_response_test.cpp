#include "core/response/eq_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/models/cross_over.h"
#include "core/models/equalizer.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/store_filler.h"

namespace {

double gainNearest(const EqResponse& response, double hz) {
    const auto& curve = response.freqGainPairs();
    const auto nearest = std::min_element(curve.begin(), curve.end(), [hz](auto x, auto y) {
        return std::abs(std::log(x.frequency / hz)) < std::abs(std::log(y.frequency / hz));
    });
    return nearest->gain;
}

TEST(EqResponse, TheGridRunsFromTwentyHertzToTwentyKilohertz) {
    const auto& f = EqResponse::FREQS();
    ASSERT_EQ(f.size(), 1024U);
    EXPECT_NEAR(f[0].real(), 20.0, 1e-9);
    EXPECT_NEAR(f[1023].real(), 20000.0, 1e-7);
    EXPECT_NEAR(f[511].real(), 630.32, 0.01);
    EXPECT_NEAR(f[512].real(), 634.59, 0.01);
    EXPECT_NEAR(f[1].real() / f[0].real(), 1.0067753, 1e-7);
}

TEST(EqResponse, TheCurveIsFlatBeforeTheFirstInitialisation) {
    EqResponse response;
    const auto& curve = response.freqGainPairs();
    for (std::size_t i = 0; i < curve.size(); ++i) {
        EXPECT_EQ(curve[i].gain, 0.0);
        EXPECT_EQ(curve[i].frequency, EqResponse::FREQS()[i].real());
    }
}

TEST(EqResponse, ADefaultChannelIsFlat) {
    EqResponse response;
    response.initFilters();
    for (const auto& point : response.freqGainPairs()) {
        EXPECT_NEAR(point.gain, 0.0, 1e-5);
    }
}

TEST(EqResponse, ABoostAtOneKilohertzPeaksOnTheGridPointNearest) {
    EqResponse response;
    DataCenter::selectedChannel = 4;
    DataCenter::activeMode.equalizers[4][19] = {1, 600, 1000, 70};
    response.initFilters();
    const auto& curve = response.freqGainPairs();
    const auto peak = std::max_element(curve.begin(), curve.end(),
                                       [](auto x, auto y) { return x.gain < y.gain; });
    EXPECT_EQ(peak - curve.begin(), 579);
    EXPECT_NEAR(peak->frequency, 997.65, 0.01);
    EXPECT_NEAR(peak->gain, 5.993, 0.001);
}

TEST(EqResponse, CrossoverSlopesShapeTheCurveByTheirOrder) {
    EqResponse response;
    DataCenter::selectedChannel = 0;
    DataCenter::activeMode.crossOvers[0] = {1000, -12, 20000, 0};
    response.initFilters();
    EXPECT_NEAR(gainNearest(response, 500), -12.27, 0.01);
    EXPECT_NEAR(gainNearest(response, 250), -24.1, 0.05);

    DataCenter::activeMode.crossOvers[0].highSlope = -24;
    response.initFilters();
    const auto fourth = response.freqGainPairs();
    DataCenter::activeMode.crossOvers[0].highSlope = -48;
    response.initFilters();
    for (std::size_t i = 0; i < fourth.size(); ++i) {
        EXPECT_EQ(response.freqGainPairs()[i].gain, fourth[i].gain);
    }

    DataCenter::activeMode.crossOvers[0].highSlope = -9;
    response.initFilters();
    EXPECT_NEAR(gainNearest(response, 100), 0.0, 1e-5);
}

TEST(EqResponse, GainsAreNotLimited) {
    EqResponse response;
    DataCenter::selectedChannel = 2;
    DataCenter::activeMode.equalizers[2][10] = {1, -4500, 200, 10};
    DataCenter::activeMode.equalizers[2][30] = {1, 1500, 7300, 10};
    response.initFilters();
    EXPECT_LT(gainNearest(response, 200), -44.0);
    EXPECT_GT(gainNearest(response, 7300), 14.0);
}

// The curve and the phase equal the straightforward computation: every filter as a complex
// response on the grid, their product, its magnitude in dB and its argument.
TEST(EqResponse, MatchesTheStraightforwardProductOfComplexResponses) {
    EqResponse response;
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U, 9U, 10U, 11U, 12U}) {
        StoreFiller filler(seed);
        filler.fill();
        DataCenter::selectedChannel = filler.next(16);
        const int channel = DataCenter::selectedChannel;
        response.initFilters();

        const auto& w = EqResponse::W();
        std::vector<ComplexArray> responses;
        const auto& equalizer = Equalizer::instance();
        for (int band = 0; band < 36; ++band) {
            const auto peak = filters::peekFilter(equalizer.frequency(channel, band),
                                                  equalizer.qValue(channel, band) + 1e-6,
                                                  equalizer.gain(channel, band) + 1e-6);
            responses.push_back(filters::freqz(peak.b, peak.a, w));
            const auto reference = filters::db(responses.back());
            const auto& fast = response.magnitudeSquared(static_cast<std::size_t>(band));
            for (std::size_t i = 0; i < w.size(); ++i) {
                // Both evaluations carry rounding noise where a low band's polynomials nearly
                // cancel; elsewhere they agree to far below a billionth of a dB.
                const double tolerance = EqResponse::FREQS()[i].real() < 200 ? 1e-7 : 1e-9;
                ASSERT_NEAR(10 * std::log10(fast[i]), reference[i], tolerance)
                    << "seed " << seed << " band " << band << " point " << i;
            }
        }
        const auto high = filters::highpassFilter(CrossOver::getHighOrder(channel),
                                                  CrossOver::getHighFrequency(channel));
        const auto low = filters::lowpassFilter(CrossOver::getLowOrder(channel),
                                                CrossOver::getLowFrequency(channel));
        responses.push_back(filters::freqz(high.b, high.a, w));
        responses.push_back(filters::freqz(low.b, low.a, w));
        const auto product = filters::complexArrayProd(responses);
        const auto reference = filters::db(product);
        for (std::size_t i = 0; i < w.size(); ++i) {
            // Crossover polynomials of order 3 and 4 are ill-conditioned far below their corner,
            // where two correct evaluations differ by rounding noise of a few hundredths of a dB.
            const double tolerance = std::abs(reference[i]) > 60 ? 0.05 : 1e-6;
            EXPECT_NEAR(response.freqGainPairs()[i].gain, reference[i], tolerance)
                << "seed " << seed << " point " << i;
            const double degrees = std::arg(product[i]) * 180 / filters::pi;
            EXPECT_NEAR(std::remainder(response.phases()[i] - degrees, 360.0), 0.0,
                        std::abs(reference[i]) > 60 ? 0.5 : 1e-5)
                << "seed " << seed << " point " << i;
        }
    }
}

TEST(EqResponse, ADragStepRecomputesOneBand) {
    EqResponse response;
    DataCenter::selectedChannel = 1;
    response.initFilters();
    response.changePeekFilter(19, 1000, 6.0, 7.0);
    EXPECT_NEAR(response.freqGainPairs()[579].gain, 5.993, 0.001);
    response.changePassFilter("low", 2, 1000);
    EXPECT_NEAR(gainNearest(response, 1000), -3.0103 + 5.99, 0.1);
    response.changePassFilter("high", 0, 1000);
    response.changePeekFilter(19, 1000, 0.0, 7.0);
    response.changePassFilter("low", 0, 1000);
    EXPECT_NEAR(gainNearest(response, 1000), 0.0, 1e-5);
}

using FollowingResponse = ControllerTest;

// A response that follows the store draws exactly what a fresh one computes from it: after
// edits, another channel and data replaced behind the controllers' backs.
TEST_F(FollowingResponse, KeepsUpWithTheSelectedChannel) {
    EqResponse following;
    following.followStore();
    const auto expectFresh = [&following](const char* after) {
        EqResponse fresh;
        fresh.initFilters();
        for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
            ASSERT_EQ(following.freqGainPairs()[i].gain, fresh.freqGainPairs()[i].gain)
                << after << ", point " << i;
        }
    };
    Equalizer::setGain({0}, 5, 4.0);
    expectFresh("a gain");
    Equalizer::setQValue({0}, 5, 3.3);
    CrossOver::setHighSlope({0}, -12);
    expectFresh("a Q and a slope");
    DataCenter::activeMode.equalizers[3][2].gain = -600;
    Equalizer::selectChannel(3);
    expectFresh("another channel");
    DataCenter::activeMode.crossOvers[3].lowSlope = -24;
    ProcessorEvents::dataUpdated().add({});
    expectFresh("new data");
    EXPECT_NE(following.freqGainPairs()[1000].gain, 0.0);
}

// The complex response multiplies the same filters as the curve: its magnitude is the curve.
TEST(EqResponse, TheComplexResponsesMagnitudeIsTheCurve) {
    EqResponse response;
    for (const std::uint32_t seed : {2U, 5U, 9U}) {
        StoreFiller filler(seed);
        filler.fill();
        DataCenter::selectedChannel = filler.next(16);
        response.initFilters();
        const auto& h = response.complexResponse();
        for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
            const double gain = response.freqGainPairs()[i].gain;
            const double squared = h.real[i] * h.real[i] + h.imaginary[i] * h.imaginary[i];
            // Far below a crossover's corner both carry rounding noise, as above.
            const double tolerance = std::abs(gain) > 60 ? 0.05 : 1e-6;
            ASSERT_NEAR(10 * std::log10(squared), gain, tolerance)
                << "seed " << seed << " point " << i;
        }
    }
}

// arg B(jx) of the Butterworth polynomial of an order, in degrees: its quadratic factors
// s^2 + 2 sin((2k - 1) pi / 2n) s + 1, and s + 1 for odd orders.
double butterworthArgument(int order, double x) {
    double radians = order % 2 == 1 ? std::atan2(x, 1.0) : 0.0;
    for (int k = 1; k <= order / 2; ++k) {
        const double damping = 2 * std::sin((2 * k - 1) * filters::pi / (2 * order));
        radians += std::atan2(damping * x, 1 - x * x);
    }
    return radians * 180 / filters::pi;
}

// The phase is the argument of the response drawn. For the Butterworth crossovers it is the
// analogue prototype's at the pre-warped frequency: -arg B(jx) for a low-pass, n 90 - arg B(jx)
// for a high-pass of order n; it follows the crossovers as they are edited.
TEST_F(FollowingResponse, ThePhaseIsThatOfTheCrossoversDrawn) {
    EqResponse following;
    following.followStore();
    struct Case {
        int highSlope;
        int highFrequency;
        int lowSlope;
        int lowFrequency;
    };
    for (const auto& c : {Case{0, 20, -6, 1000}, Case{0, 20, -12, 1000}, Case{-12, 200, 0, 20000},
                          Case{-18, 150, -24, 3000}, Case{-6, 5000, 0, 20000}}) {
        CrossOver::setHighSlope({0}, c.highSlope);
        CrossOver::setHighFrequency({0}, c.highFrequency);
        CrossOver::setLowSlope({0}, c.lowSlope);
        CrossOver::setLowFrequency({0}, c.lowFrequency);
        const int highOrder = CrossOver::orderOfSlope(c.highSlope);
        const int lowOrder = CrossOver::orderOfSlope(c.lowSlope);
        const auto warped = [](double hz, double cutoff) {
            return std::tan(filters::pi * hz / filters::sampleRate) /
                   std::tan(filters::pi * cutoff / filters::sampleRate);
        };
        const auto& phases = following.phases();
        for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
            const double hz = EqResponse::FREQS()[i].real();
            const double expected = highOrder * 90.0 -
                                    butterworthArgument(highOrder, warped(hz, c.highFrequency)) -
                                    butterworthArgument(lowOrder, warped(hz, c.lowFrequency));
            ASSERT_GE(phases[i], -180.0);
            ASSERT_LE(phases[i], 180.0);
            ASSERT_NEAR(std::remainder(phases[i] - expected, 360.0), 0.0, 1e-3)
                << c.highSlope << " " << c.lowSlope << " at " << hz << " Hz";
        }
    }
}

}  // namespace

// A flat band is taken as one everywhere rather than evaluated: it must be what evaluating it
// gives, for any frequency and Q, in gain and in phase (an evaluated band is drawn 1e-6 dB above
// its gain).
TEST(EqResponse, AFlatBandIsWhatEvaluatingItGives) {
    struct Case {
        int frequency;
        double q;
    };
    for (const auto& c : {Case{20, 0.5}, Case{1000, 7.0}, Case{20000, 20.0}, Case{63, 0.0}}) {
        SCOPED_TRACE(c.frequency);
        EqResponse flat;
        flat.changePeekFilter(3, 500, 6, 2);
        flat.changePeekFilter(7, c.frequency, 0, c.q);
        EqResponse evaluated;
        evaluated.changePeekFilter(3, 500, 6, 2);
        evaluated.changePeekFilter(7, c.frequency, 1e-9, c.q);
        for (std::size_t i = 0; i < EqResponse::gridSize; ++i) {
            EXPECT_NEAR(flat.freqGainPairs()[i].gain, evaluated.freqGainPairs()[i].gain, 1e-5);
            EXPECT_NEAR(flat.phases()[i], evaluated.phases()[i], 1e-4);
        }
    }
}
