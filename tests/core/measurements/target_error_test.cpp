// The figure the automatic EQ lowers: its grid, its free level, its smoothing.
#include "core/measurements/target_error.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(TargetErrorTest, TheGridHas48PointsAnOctaveAndReachesBeyondTheRange) {
    const auto grid = TargetError::grid(100, 400);
    // From 100 to 400 Hz is two octaves. At 48 steps an octave that is 96 steps, so 97 points with
    // both ends.
    EXPECT_EQ(grid.rangeSize(), 97U);
    // Four extra points lie on each side of the range, so first is 4.
    EXPECT_EQ(grid.size(), 97U + 8);
    EXPECT_DOUBLE_EQ(grid.frequencies[grid.first], 100);
    EXPECT_NEAR(grid.frequencies[grid.last - 1], 400, 1e-9);
    // The lowest point sits 4/48 octave below 100 Hz.
    EXPECT_NEAR(grid.frequencies[0], 100 * std::exp2(-4.0 / 48), 1e-9);
    // Reversed bounds give an empty grid.
    EXPECT_TRUE(TargetError::grid(400, 100).frequencies.empty());
}

TEST(TargetErrorTest, TheLevelIsFreeAndARippleCountsAfterSmoothing) {
    const auto grid = TargetError::grid(100, 1600);
    const std::vector<double> target(grid.size(), 0.0);
    std::vector<double> offset(grid.size(), 12.5);
    // A constant 12.5 offset costs nothing: the level is free.
    EXPECT_NEAR(TargetError::of(grid, offset, target), 0, 1e-12);

    // A ripple of 3 dB over two octaves passes the 1/6-octave smoothing nearly whole; one of
    // 1/6 octave is smoothed nearly away.
    std::vector<double> slow(grid.size());
    std::vector<double> fast(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        const double octave = std::log2(grid.frequencies[i] / 100);
        // slow repeats every two octaves; fast, with its factor of 12, repeats every 1/6 octave.
        slow[i] = 3 * std::sin(octave * std::acos(-1.0));
        fast[i] = 3 * std::sin(octave * 12 * std::acos(-1.0));
    }
    // A sine of amplitude 3 has an RMS of 3 / √2, about 2.12.
    EXPECT_NEAR(TargetError::of(grid, slow, target), 3 / std::sqrt(2.0), 0.1);
    EXPECT_LT(TargetError::of(grid, fast, target), 0.5);
}

TEST(TargetErrorTest, PointsNotMeasuredAreLeftOut) {
    const auto grid = TargetError::grid(100, 200);
    std::vector<double> predicted(grid.size(), 0.0);
    const std::vector<double> target(grid.size(), 0.0);
    predicted[0] = std::numeric_limits<double>::quiet_NaN();
    predicted[grid.first] = std::numeric_limits<double>::quiet_NaN();
    // NaN at index 0, outside the range, and at first, inside it, are both skipped, leaving zero
    // error.
    EXPECT_NEAR(TargetError::of(grid, predicted, target), 0, 1e-12);
}

}  // namespace
