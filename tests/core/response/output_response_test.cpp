// The response of settings at any frequency: the same curve the EQ page draws, and derivatives
// that are the curve's own.
#include "core/response/output_response.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/response/eq_response.h"
#include "core/response/filters.h"

namespace {

// Evaluates a designed filter at a single frequency in Hz, converting to radians per sample as
// 2π·f / sampleRate.
double freqzDb(const filters::TransferFunction& filter, double frequency) {
    ComplexArray w;
    w.push_back({filters::twoPi * frequency / filters::sampleRate, 0});
    return filters::db(filters::freqz(filter.b, filter.a, w))[0];
}

// `peakingDb` takes centre, gain, Q, while `peekFilter` takes centre, Q, gain. The cases span both
// ends of the band, cuts and boosts, and Q from 0.1 to 10.
TEST(OutputResponseTest, APeakingBandIsTheCookbookSectionEvaluatedDirectly) {
    struct Case {
        double centre, gain, q;
    };
    for (const Case c :
         {Case{20, -12, 10}, Case{100, 6, 0.7}, Case{1000, -30, 4}, Case{18000, 10, 0.1}}) {
        for (const double frequency : {20.0, 21.0, 95.0, 1000.0, 5000.0, 19999.0}) {
            EXPECT_NEAR(
                OutputResponse::peakingDb(c.centre, c.gain, c.q, OutputResponse::point(frequency)),
                freqzDb(filters::peekFilter(c.centre, c.q, c.gain), frequency), 1e-6)
                << c.centre << " Hz, " << c.gain << " dB, Q " << c.q << " at " << frequency;
        }
    }
}

// Each slope is checked against a central difference with step h = 1e-6. The centre and Q are
// stepped by a factor of e^±h, so those differences are derivatives by log centre and log Q, and
// the gain is stepped by ±h dB. `section` is built once and reused for all three slopes at each
// frequency.
TEST(OutputResponseTest, TheSlopesAreTheDerivativesOfTheGain) {
    const double centre = 250;
    const double gain = -7;
    const double q = 3;
    const double h = 1e-6;
    for (const double frequency : {40.0, 200.0, 260.0, 2000.0}) {
        const auto at = OutputResponse::point(frequency);
        const auto slopes =
            OutputResponse::peakingSlopes(OutputResponse::section(centre, gain, q), at);
        const auto db = [&](double c, double g, double qq) {
            return OutputResponse::peakingDb(c, g, qq, at);
        };
        EXPECT_NEAR(
            slopes.byLogCentre,
            (db(centre * std::exp(h), gain, q) - db(centre * std::exp(-h), gain, q)) / (2 * h),
            1e-5);
        EXPECT_NEAR(slopes.byGain, (db(centre, gain + h, q) - db(centre, gain - h, q)) / (2 * h),
                    1e-5);
        EXPECT_NEAR(
            slopes.byLogQ,
            (db(centre, gain, q * std::exp(h)) - db(centre, gain, q * std::exp(-h))) / (2 * h),
            1e-5);
    }
}

// The expected values read the settings as follows. The crossover is high-pass frequency 80 at
// slope -24 (order 4), then low-pass frequency 3000 at slope -12 (order 2). A band's gain is in
// hundredths of a dB, its frequency in Hz and its Q in tenths: {1, -600, 120, 25} is
// peekFilter(120, 2.5, -6). Cascaded filters multiply, so their gains add in dB.
TEST(OutputResponseTest, CrossoversAndBandsAddUpAsTheCurveDoes) {
    OutputSettings settings;
    settings.crossOver = {80, -24, 3000, -12};
    settings.bands[3] = {1, -600, 120, 25};
    settings.bands[9] = {1, 300, 1500, 10};
    const std::vector<double> frequencies = {40, 80, 120, 1500, 3000, 6000};
    const auto db = OutputResponse::db(settings, frequencies);
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        const double expected = freqzDb(filters::highpassFilter(4, 80), frequencies[i]) +
                                freqzDb(filters::lowpassFilter(2, 3000), frequencies[i]) +
                                freqzDb(filters::peekFilter(120, 2.5, -6), frequencies[i]) +
                                freqzDb(filters::peekFilter(1500, 1, 3), frequencies[i]);
        // The direct evaluation of a fourth-order section loses a little at 40 Hz.
        EXPECT_NEAR(db[i], expected, 1e-3) << frequencies[i] << " Hz";
    }
    // Each Butterworth crossover is at half power at its own corner. `crossOverDb` is expected to
    // leave out the bands, because the -3.01 dB here would otherwise carry the bands' gains at 80
    // Hz and 3 kHz.
    const std::vector<double> corners = {80, 3000};
    const auto crossOvers = OutputResponse::crossOverDb(settings.crossOver, corners);
    EXPECT_NEAR(crossOvers[0], -3.01, 0.01);
    EXPECT_NEAR(crossOvers[1], -3.01, 0.01);
}

// Outputs heard together sum with the phase of the very filters the curve draws.
TEST(OutputResponseTest, TheComplexResponseIsTheCurvesOwn) {
    // These are the same settings as in the test above, applied to an EqResponse in decoded units:
    // orders 4 and 2, gains in dB and Q as a plain number.
    OutputSettings settings;
    settings.crossOver = {80, -24, 3000, -12};
    settings.bands[3] = {1, -600, 120, 25};
    settings.bands[9] = {1, 300, 1500, 10};
    EqResponse curve;
    curve.changePassFilter("high", 4, 80);
    curve.changePassFilter("low", 2, 3000);
    curve.changePeekFilter(3, 120, -6, 2.5);
    curve.changePeekFilter(9, 1500, 3, 1);
    const auto& grid = EqResponse::FREQS();
    std::vector<double> frequencies;
    // Every 37th grid point is sampled, so sample k maps back to grid index k·37.
    for (std::size_t i = 0; i < grid.size(); i += 37) {
        frequencies.push_back(grid[i].real());
    }
    const auto response = OutputResponse::complexAt(settings, frequencies);
    const auto& expected = curve.complexResponse();
    for (std::size_t k = 0; k < frequencies.size(); ++k) {
        const std::size_t i = k * 37;
        EXPECT_NEAR(response[k].real(), expected.real[i], 1e-4) << frequencies[k] << " Hz";
        EXPECT_NEAR(response[k].imag(), expected.imaginary[i], 1e-4) << frequencies[k] << " Hz";
    }
}

}  // namespace
