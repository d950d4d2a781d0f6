/*
 * Checks EqResponse, which holds a fixed grid of 1024 log-spaced frequencies from 20 Hz to 20 kHz
 * and a gain in dB at each point. Each gain is the combined response of the selected channel's 36
 * peaking bands and its high-pass and low-pass crossover filters. initFilters rebuilds the whole
 * curve from DataCenter's selected channel and active mode; changePeekFilter and changePassFilter
 * update one filter at a time. The curve is static state, so each test sets DataCenter first and
 * then calls initFilters. One test checks the result against a direct product of complex
 * responses.
 */
#include "core/eq_response.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "core/data_center/data_center.h"
#include "core/models/cross_over.h"
#include "core/models/equalizer.h"
#include "support/store_filler.h"

namespace {

// Picks the grid point nearest in ratio rather than in hertz: the smallest |log(f/hz)| wins. On a
// log grid this is the point a reader would call nearest.
double gainNearest(double hz) {
    const auto& curve = EqResponse::freqGainPairs();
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
    // The step between points is 1000^(1/1023), which is e^(6.9078/1023), about e^0.0067525,
    // giving 1.0067753.
    EXPECT_NEAR(f[1].real() / f[0].real(), 1.0067753, 1e-7);
}

TEST(EqResponse, TheCurveIsFlatBeforeTheFirstInitialisation) {
    // The curve is static, so this holds only while nothing in the same process has called
    // initFilters yet.
    const auto& curve = EqResponse::freqGainPairs();
    for (std::size_t i = 0; i < curve.size(); ++i) {
        EXPECT_EQ(curve[i].gain, 0.0);
        EXPECT_EQ(curve[i].frequency, EqResponse::FREQS()[i].real());
    }
}

TEST(EqResponse, ADefaultChannelIsFlat) {
    EqResponse::initFilters();
    for (const auto& point : EqResponse::freqGainPairs()) {
        EXPECT_NEAR(point.gain, 0.0, 1e-5);
    }
}

TEST(EqResponse, ABoostAtOneKilohertzPeaksOnTheGridPointNearest) {
    DataCenter::selectedChannel = 4;
    // This band is 6 dB at 1 kHz with Q 7, the same filter the drag check builds with
    // changePeekFilter(19, 1000, 6.0, 7.0). No grid point falls exactly on 1000 Hz, so the peak
    // lands on point 579 at 997.65 Hz and just under 6 dB.
    DataCenter::activeMode.equalizers[4][19] = {1, 600, 1000, 70};
    EqResponse::initFilters();
    const auto& curve = EqResponse::freqGainPairs();
    const auto peak = std::max_element(curve.begin(), curve.end(),
                                       [](auto x, auto y) { return x.gain < y.gain; });
    EXPECT_EQ(peak - curve.begin(), 579);
    EXPECT_NEAR(peak->frequency, 997.65, 0.01);
    EXPECT_NEAR(peak->gain, 5.993, 0.001);
}

TEST(EqResponse, CrossoverSlopesShapeTheCurveByTheirOrder) {
    DataCenter::selectedChannel = 0;
    // A high-pass at 1 kHz with a slope of -12. One octave down, at 500 Hz, it gives about -12.27
    // dB, and two octaves down, at 250 Hz, about -24.1 dB.
    DataCenter::activeMode.crossOvers[0] = {1000, -12, 20000, 0};
    EqResponse::initFilters();
    EXPECT_NEAR(gainNearest(500), -12.27, 0.01);
    EXPECT_NEAR(gainNearest(250), -24.1, 0.05);

    DataCenter::activeMode.crossOvers[0].highSlope = -24;
    EqResponse::initFilters();
    const auto fourth = EqResponse::freqGainPairs();
    // A slope of -48 gives exactly the same curve as -24.
    DataCenter::activeMode.crossOvers[0].highSlope = -48;
    EqResponse::initFilters();
    for (std::size_t i = 0; i < fourth.size(); ++i) {
        EXPECT_EQ(EqResponse::freqGainPairs()[i].gain, fourth[i].gain);
    }

    // A slope of -9 leaves 100 Hz at 0 dB, as though no high-pass were applied.
    DataCenter::activeMode.crossOvers[0].highSlope = -9;
    EqResponse::initFilters();
    EXPECT_NEAR(gainNearest(100), 0.0, 1e-5);
}

TEST(EqResponse, GainsAreNotLimited) {
    DataCenter::selectedChannel = 2;
    // Values of -4500 and 1500, at 200 Hz and 7300 Hz, come through as gains below -44 dB and
    // above 14 dB, with no clamping to a range.
    DataCenter::activeMode.equalizers[2][10] = {1, -4500, 200, 10};
    DataCenter::activeMode.equalizers[2][30] = {1, 1500, 7300, 10};
    EqResponse::initFilters();
    EXPECT_LT(gainNearest(200), -44.0);
    EXPECT_GT(gainNearest(7300), 14.0);
}

// The curve equals the straightforward computation: every filter as a complex response on the
// grid, their product, its magnitude in dB.
TEST(EqResponse, MatchesTheStraightforwardProductOfComplexResponses) {
    for (const std::uint32_t seed : {1U, 2U, 3U, 4U, 5U, 6U, 7U, 8U, 9U, 10U, 11U, 12U}) {
        StoreFiller filler(seed);
        filler.fill();
        // Each seed fills the store with different values and picks one of 16 channels.
        DataCenter::selectedChannel = filler.next(16);
        const int channel = DataCenter::selectedChannel;
        EqResponse::initFilters();

        const auto& w = EqResponse::W();
        std::vector<ComplexArray> responses;
        const auto& equalizer = Equalizer::instance();
        for (int band = 0; band < 36; ++band) {
            const auto peak = filters::peekFilter(equalizer.frequency(channel, band),
                                                  equalizer.qValue(channel, band) + 1e-6,
                                                  equalizer.gain(channel, band) + 1e-6);
            responses.push_back(filters::freqz(peak.b, peak.a, w));
            const auto reference = filters::db(responses.back());
            // magnitudeSquared holds |H|² for one band, so 10·log10 of it is the band's gain in dB
            // and can be compared directly with db of the complex response.
            const auto& fast = EqResponse::magnitudeSquared(static_cast<std::size_t>(band));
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
        // The pointwise product of all 36 band responses and both crossovers. Its dB value is the
        // sum of the separate dB values, and that sum is what the curve must equal.
        const auto reference = filters::db(filters::complexArrayProd(responses));
        for (std::size_t i = 0; i < w.size(); ++i) {
            // Crossover polynomials of order 3 and 4 are ill-conditioned far below their corner,
            // where two correct evaluations differ by rounding noise of a few hundredths of a dB.
            const double tolerance = std::abs(reference[i]) > 60 ? 0.05 : 1e-6;
            EXPECT_NEAR(EqResponse::freqGainPairs()[i].gain, reference[i], tolerance)
                << "seed " << seed << " point " << i;
        }
    }
}

TEST(EqResponse, ADragStepRecomputesOneBand) {
    DataCenter::selectedChannel = 1;
    EqResponse::initFilters();
    EqResponse::changePeekFilter(19, 1000, 6.0, 7.0);
    EXPECT_NEAR(EqResponse::freqGainPairs()[579].gain, 5.993, 0.001);
    EqResponse::changePassFilter("low", 2, 1000);
    // An order-2 low-pass at 1 kHz sits at about -3.0103 dB at its corner, and the 6 dB band adds
    // to that. The tolerance allows for the nearest grid point being 997.65 Hz rather than 1000
    // Hz.
    EXPECT_NEAR(gainNearest(1000), -3.0103 + 5.99, 0.1);
    EqResponse::changePassFilter("high", 0, 1000);
    EqResponse::changePeekFilter(19, 1000, 0.0, 7.0);
    EqResponse::changePassFilter("low", 0, 1000);
    // Setting both pass filters to order 0 and the band's gain to 0 brings the point back to 0 dB.
    EXPECT_NEAR(gainNearest(1000), 0.0, 1e-5);
}

}  // namespace
