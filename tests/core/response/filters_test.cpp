/*
 * Tests the filter design and evaluation helpers. Each design (Butterworth low-pass and high-pass,
 * the peaking section) returns a transfer function with numerator `b` and denominator `a`. `freqz`
 * evaluates those coefficients at angular frequencies in radians per sample, and `db` turns the
 * complex results into gains. The two helpers below carry every test: one pins coefficients, the
 * other reads a filter's gain at a single frequency in Hz.
 */
#include "core/response/filters.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using Complex = ComplexArray::Complex;

// The size is asserted first so the loop never indexes past either array. The coefficients are
// held as complex numbers, so each one must also have an imaginary part of zero.
void expectCoefficients(const ComplexArray& actual, const std::vector<double>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].real(), expected[i], 1e-9) << i;
        EXPECT_NEAR(actual[i].imag(), 0.0, 1e-12) << i;
    }
}

// The gain in dB of a digital filter at one frequency in Hz.
double gainAt(const filters::TransferFunction& filter, double hz) {
    // Hz becomes radians per sample as 2π·hz / sampleRate. A one-point grid gives `freqz` and `db`
    // a one-element result, hence the [0].
    const ComplexArray w{Complex(filters::twoPi * hz / filters::sampleRate, 0.0)};
    return filters::db(filters::freqz(filter.b, filter.a, w))[0];
}

// The second-order low-pass and high-pass at the same corner share one denominator, that is, the
// same poles. The peak's Q and gain carry the same 1e-6 nudge as an evaluated EQ band, so its gain
// at its own centre is that nudged gain.
TEST(Filters, DesignsMatchTheReferenceCoefficients) {
    const auto low2 = filters::lowpassFilter(2, 1000);
    expectCoefficients(low2.b, {0.000309354247, 0.000618708493, 0.000309354247});
    expectCoefficients(low2.a, {1, -1.949637435879, 0.950874852866});
    const auto high2 = filters::highpassFilter(2, 1000);
    expectCoefficients(high2.b, {0.975128072186, -1.950256144372, 0.975128072186});
    expectCoefficients(high2.a, {1, -1.949637435879, 0.950874852866});
    const auto low1 = filters::lowpassFilter(1, 1000);
    expectCoefficients(low1.b, {0.01749967227, 0.01749967227});
    expectCoefficients(low1.a, {1, -0.965000655461});
    // The arguments are ordered frequency, Q, gain.
    const auto peak = filters::peekFilter(1000, 7.000001, 6.000001);
    expectCoefficients(peak.b, {1.001789029996, -1.995138612257, 0.994615878427});
    expectCoefficients(peak.a, {1, -1.995138612257, 0.996404908423});
    EXPECT_NEAR(gainAt(peak, 1000), 6.000001, 1e-9);
}

// -3.0103 dB is 10·log10(1/2), the half-power point, for every order from 1 to 4.
TEST(Filters, ButterworthFiltersAreHalfPowerAtTheCornerAndFallSixDbPerOctavePerOrder) {
    for (int order = 1; order <= 4; ++order) {
        const auto low = filters::lowpassFilter(order, 1000);
        const auto high = filters::highpassFilter(order, 1000);
        EXPECT_NEAR(gainAt(low, 1000), -3.0103, 1e-4) << order;
        EXPECT_NEAR(gainAt(high, 1000), -3.0103, 1e-4) << order;
        // An octave well below the corner; above it the bilinear transform makes the low-pass
        // fall faster still as it nears half the sample rate.
        EXPECT_NEAR(gainAt(high, 62.5) - gainAt(high, 125), -6.0 * order, 0.1) << order;
        // Only a bound is checked here, because the warping near Nyquist makes the exact octave
        // drop depend on the order.
        EXPECT_LT(gainAt(low, 16000) - gainAt(low, 8000), -6.0 * order) << order;
    }
}

// The prototype poles lie on the unit circle in the left half-plane. They are compared index by
// index, so their order matters: for order 3 the upper pole comes first, then -1, then the lower
// one. A non-positive order yields no poles.
TEST(Filters, ButterworthPrototypePoles) {
    EXPECT_TRUE(filters::buttap(0).poles.empty());
    EXPECT_TRUE(filters::buttap(-2).poles.empty());
    const auto one = filters::buttap(1);
    ASSERT_EQ(one.poles.size(), 1U);
    EXPECT_NEAR(std::abs(one.poles[0] - Complex(-1, 0)), 0.0, 1e-15);
    const auto three = filters::buttap(3);
    const std::vector<Complex> expected = {{-0.5, 0.8660254}, {-1, 0}, {-0.5, -0.8660254}};
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(std::abs(three.poles[i] - expected[i]), 0.0, 1e-7) << i;
    }
}

// A non-positive order designs a pass-through with b = a = {1}, whose gain is exactly 0 dB.
TEST(Filters, OrderZeroOrLessIsFlat) {
    for (const int order : {0, -1}) {
        const auto low = filters::lowpassFilter(order, 500);
        expectCoefficients(low.b, {1});
        expectCoefficients(low.a, {1});
        EXPECT_DOUBLE_EQ(gainAt(filters::highpassFilter(order, 500), 20), 0.0);
    }
}

// The grid spans the angular frequencies of 20 Hz to 20 kHz, spaced logarithmically. With a Q of
// 1e-6 the bell is so wide that the band's gain holds across the whole grid.
TEST(Filters, APeakWithAlmostNoQIsABroadbandGain) {
    const auto grid = filters::logspace(std::log10(filters::twoPi * 20 / filters::sampleRate),
                                        std::log10(filters::twoPi * 20000 / filters::sampleRate));
    const auto peak = filters::peekFilter(1000, 1e-6, -4.5);
    for (const auto gain : filters::db(filters::freqz(peak.b, peak.a, grid))) {
        EXPECT_NEAR(gain, -4.5, 1e-3);
    }
}

// Edge cases, one per line. The polynomial of no roots is {1}. Convolving with {1} changes
// nothing. The product of nothing is 1. Equal logspace ends repeat one value 1024 times. A zero
// response is -inf dB, and |10j| is 20 dB. `relativeDegree` of {1} over an empty array is -1.
// Dividing arrays of unequal length yields one element, (1+2i)/(3-4i) = -0.2+0.4i. A product of
// arrays of unequal length throws.
TEST(Filters, ArrayHelpersOnTheirEdges) {
    expectCoefficients(filters::poly({}), {1});
    const Complex r(0.25, -0.5);
    EXPECT_EQ(filters::convolve({Complex(1, 0)}, {Complex(1, 0), -r}),
              (ComplexArray{Complex(1, 0), -r}));
    EXPECT_EQ(ComplexArray().prod(), Complex(1, 0));
    const auto flat = filters::logspace(2.0, 2.0);
    ASSERT_EQ(flat.size(), 1024U);
    for (const auto& value : flat) {
        EXPECT_DOUBLE_EQ(value.real(), 100.0);
    }
    const auto gains = filters::db({Complex(0, 0), Complex(0, 10)});
    EXPECT_EQ(gains[0], -std::numeric_limits<double>::infinity());
    EXPECT_DOUBLE_EQ(gains[1], 20.0);
    EXPECT_EQ(filters::relativeDegree({Complex(1, 0)}, {}), -1);
    const auto quotient = ComplexArray{Complex(1, 2)} / ComplexArray{Complex(3, -4), Complex(9, 9)};
    ASSERT_EQ(quotient.size(), 1U);
    EXPECT_NEAR(std::abs(quotient[0] - Complex(-0.2, 0.4)), 0.0, 1e-15);
    EXPECT_THROW(filters::complexArrayProd({ComplexArray(2), ComplexArray(3)}),
                 std::invalid_argument);
}

}  // namespace
