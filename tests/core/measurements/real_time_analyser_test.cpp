// The analyser on signals of known spectrum: the application's pink noise reads flat at every
// resolution, a sine reads its level, and the averages and peaks follow what was played.
#include "core/measurements/real_time_analyser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/measurements/pink_noise.h"

namespace {

constexpr double rate = 48000;
constexpr std::size_t length = 8192;

std::vector<double> sine(double hertz, double amplitude) {
    std::vector<double> samples(length);
    for (std::size_t n = 0; n < length; ++n) {
        samples[n] =
            amplitude * std::sin(2 * 3.141592653589793 * hertz * static_cast<double>(n) / rate);
    }
    return samples;
}

double levelNear(const std::vector<RealTimeAnalyser::Point>& points, double hertz) {
    return std::min_element(points.begin(), points.end(),
                            [hertz](const auto& a, const auto& b) {
                                return std::abs(std::log(a.frequency / hertz)) <
                                       std::abs(std::log(b.frequency / hertz));
                            })
        ->level;
}

TEST(RealTimeAnalyserTest, PinkNoiseReadsFlatAtEveryResolution) {
    const auto noise = PinkNoise::period(length, rate, 10, 22000, 0.25);
    for (const int bands : {3, 6, 12, 24, 48}) {
        RealTimeAnalyser analyser(length, rate);
        analyser.setBandsPerOctave(bands);
        analyser.add(noise);
        const auto points = analyser.average();
        ASSERT_FALSE(points.empty());
        EXPECT_GE(points.front().frequency, RealTimeAnalyser::lowest) << bands;
        EXPECT_LE(points.back().frequency, RealTimeAnalyser::highest) << bands;
        double lowestLevel = 1e9;
        double highestLevel = -1e9;
        for (const auto& point : points) {
            lowestLevel = std::min(lowestLevel, point.level);
            highestLevel = std::max(highestLevel, point.level);
        }
        EXPECT_LT(highestLevel - lowestLevel, 1.0) << "1/" << bands << " octave";
        // Finer bands hold less of the same noise: 3 dB less for each halving.
        if (bands == 3) {
            const double total = 10 * std::log10(0.25 * 0.25 / 0.5);
            const double perBand = total - 10 * std::log10(std::log2(22000.0 / 10) * 3);
            EXPECT_NEAR(points[points.size() / 2].level, perBand, 1.0);
        }
    }
}

TEST(RealTimeAnalyserTest, ASineReadsItsLevelAgainstFullScale) {
    RealTimeAnalyser analyser(length, rate);
    const double onBin = 171 * rate / static_cast<double>(length);  // 1001.95 Hz
    analyser.add(sine(onBin, 0.5));
    EXPECT_NEAR(levelNear(analyser.average(), 1000), 20 * std::log10(0.5), 0.01);
    EXPECT_LT(levelNear(analyser.average(), 4000), -100);
    EXPECT_EQ(analyser.frames(), 1U);
}

// An exponential average follows a change within a few dozen frames and the one until stopped
// is the mean of the powers; the peak stays at the loudest frame until reset.
TEST(RealTimeAnalyserTest, AveragesAndPeaksFollowWhatWasPlayed) {
    const double onBin = 171 * rate / static_cast<double>(length);
    const auto loud = sine(onBin, 0.5);
    const auto quiet = sine(onBin, 0.05);
    RealTimeAnalyser exponential(length, rate);
    exponential.add(loud);
    for (int frame = 0; frame < 60; ++frame) {
        exponential.add(quiet);
    }
    EXPECT_NEAR(levelNear(exponential.average(), 1000), 20 * std::log10(0.05), 0.1);
    EXPECT_NEAR(levelNear(exponential.peak(), 1000), 20 * std::log10(0.5), 0.01);

    RealTimeAnalyser untilStopped(length, rate);
    untilStopped.setAveraging(RealTimeAnalyser::Averaging::untilStopped);
    untilStopped.add(loud);
    untilStopped.add(quiet);
    EXPECT_NEAR(levelNear(untilStopped.average(), 1000),
                10 * std::log10((0.125 + 0.00125) / 2 / 0.5), 0.01);
    untilStopped.add(std::vector<double>(100, 1.0));
    EXPECT_EQ(untilStopped.frames(), 2U);
    untilStopped.reset();
    EXPECT_EQ(untilStopped.frames(), 0U);
    EXPECT_LT(levelNear(untilStopped.peak(), 1000), -200);
}

}  // namespace
