/*
 * Measurement::parse reads text lines of frequency, level and an optional phase. It accepts
 * spaces, tabs, commas or semicolons, skips notes and lines of words, and sorts the points by
 * frequency. A refusal names the line that failed or says that nothing was measured. text writes a
 * caption line and points that parse reads back exactly. levelsAt interpolates on a logarithmic
 * frequency axis, gives NaN outside the measured span, and can smooth over a window.
 */
#include "core/measurements/measurement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

struct ParseCase {
    const char* name;
    std::string text;
    std::vector<Measurement::Point> points;  // empty: the text is refused
    std::string error;
};

TEST(MeasurementParse, ReadsEveryExportFormAndNamesABadLine) {
    const std::vector<ParseCase> cases = {
        {"spaces and tabs", "20 -3.5\n40\t-1\n", {{20, -3.5, {}}, {40, -1, {}}}, {}},
        {"commas", "20,-3.5,12\n40,-1,-8\n", {{20, -3.5, 12.0}, {40, -1, -8.0}}, {}},
        {"semicolons and CRLF", "20;-3.5\r\n40 ; -1\r\n", {{20, -3.5, {}}, {40, -1, {}}}, {}},
        {"notes skipped",
         "* Measurement export\n# another\nFreq(Hz) SPL(dB) Phase(degrees)\n\n100 80 45\n",
         {{100, 80, 45.0}},
         {}},
        {"unsorted", "1000 1\n20 2\n500 3\n", {{20, 2, {}}, {500, 3, {}}, {1000, 1, {}}}, {}},
        {"a bad value", "20 1\n40 x\n", {}, "line 2: 'x' is not a number"},
        {"one value",
         "20 1\n\n40\n",
         {},
         "line 3: expected a frequency, a level and perhaps a "
         "phase, found 1 values"},
        {"out of range", "0.5 1\n", {}, "line 1: the frequency 0.5 Hz is outside 1 Hz to 100 kHz"},
        {"empty", "", {}, "no measured point: expected lines of frequency and level"},
        {"notes only",
         "# nothing\n",
         {},
         "no measured point: expected lines of frequency and level"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto measurement = Measurement::parse(c.text, error);
        // On refusal, the error must equal the expected text exactly, not merely contain it.
        if (c.points.empty()) {
            EXPECT_FALSE(measurement) << c.name;
            EXPECT_EQ(error, c.error) << c.name;
        } else {
            ASSERT_TRUE(measurement) << c.name << ": " << error;
            EXPECT_EQ(measurement->points(), c.points) << c.name;
        }
    }
}

TEST(MeasurementParse, ReadsBackWhatItWrites) {
    const auto measurement = Measurement::fromPoints(
        {{24.8031, -31.25, {}}, {1000, 1.0 / 3, -170.5}, {16000, -40.125, {}}});
    // The caption becomes the first line after "* ", which parse then skips as a note.
    const auto text = measurement.text("analyser average, dBFS");
    EXPECT_EQ(text.substr(0, text.find('\n')), "* analyser average, dBFS");
    std::string error;
    const auto back = Measurement::parse(text, error);
    ASSERT_TRUE(back) << error;
    // Points with 1/3 and with no phase must come back equal under exact comparison.
    EXPECT_EQ(back->points(), measurement.points());
}

TEST(MeasurementLevels, InterpolateOnALogAxisAndSmoothOverTheWindow) {
    std::string error;
    const auto measurement = Measurement::parse("100 0\n400 12\n", error);
    ASSERT_TRUE(measurement);
    const std::vector<double> grid = {50, 100, 200, 400, 800};
    // Between 100 Hz at 0 dB and 400 Hz at 12 dB, 200 Hz lies one octave out of two and reads 6
    // dB. 50 Hz and 800 Hz lie outside the span and read NaN rather than being extrapolated.
    const auto levels = measurement->levelsAt(grid);
    EXPECT_TRUE(std::isnan(levels[0]));
    EXPECT_DOUBLE_EQ(levels[1], 0);
    // 200 Hz is half way between 100 and 400 Hz in octaves.
    EXPECT_DOUBLE_EQ(levels[2], 6);
    EXPECT_DOUBLE_EQ(levels[3], 12);
    EXPECT_TRUE(std::isnan(levels[4]));

    // Levels alternating a 48th of an octave apart average out under third-octave smoothing,
    // whose window holds some sixteen of them.
    std::string text;
    // This builds 385 points, 48 per octave from 100 Hz, spanning eight octaves to 25.6 kHz,
    // alternating +6 and -6 dB.
    for (int i = 0; i <= 384; ++i) {
        text += std::to_string(100 * std::exp2(i / 48.0)) + " " + (i % 2 == 0 ? "6" : "-6") + "\n";
    }
    const auto zigzag = Measurement::parse(text, error);
    ASSERT_TRUE(zigzag);
    // Points 160 (even, +6 dB) and 201 (odd, -6 dB) lie far from both ends, so the smoothing
    // window is not cut short at an edge.
    const std::vector<double> middle = {zigzag->points()[160].frequency,
                                        zigzag->points()[201].frequency};
    for (const double level : zigzag->levelsAt(middle, Measurement::Smoothing::octave3)) {
        EXPECT_NEAR(level, 0, 0.5);
    }
    // Without smoothing, each point's own level comes back exactly.
    EXPECT_EQ(zigzag->levelsAt(middle), (std::vector<double>{6, -6}));
}

}  // namespace
