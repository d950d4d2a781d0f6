// A microphone's calibration file: its forms, the lines that are wrong, and the response taken out
// of a measurement, held at the file's ends.
#include "core/measurements/mic_calibration.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"
#include "support/synthetic_impulse.h"

namespace {

// The sensitivity comes from a quoted "Sens Factor =" line and takes a sign, spaces and a trailing
// dB, so -.7 reads as -0.7. A quoted line without it gives no sensitivity. The level lines
// themselves follow the same rules as a measurement.
TEST(MicCalibrationTest, ReadsTheCommonFormsAndNamesTheLineThatIsWrong) {
    struct Case {
        const char* name;
        const char* text;
        std::optional<double> sensitivity;
        // An empty error string marks a case that must read.
        const char* error;  // empty when it reads
    };
    const std::vector<Case> cases = {
        {"quoted sensitivity, tabs", "\"Sens Factor =-.7dB, SERNO: 7101234\"\n20\t-1.5\n1000\t0\n",
         -0.7, ""},
        {"sensitivity with a sign and spaces", "\"Sens Factor = +1.25 dB\"\n20 -1.5\n1000 0\n",
         1.25, ""},
        {"comments, commas, phase", "* made by the lab\n# freq, dB, deg\n20,-1.5,3\n1000,0,0\n",
         std::nullopt, ""},
        {"a quoted line without a sensitivity", "\"UMIK 12345\"\n20 -1.5\n1000 0\n", std::nullopt,
         ""},
        {"a wrong number", "\"Sens Factor =-.7dB\"\n20 -1.5\n1000 x\n", std::nullopt,
         "line 3: 'x' is not a number"},
        {"four values", "20 -1.5 0 7\n", std::nullopt,
         "line 1: expected a frequency, a level and perhaps a phase, found 4 values"},
        {"nothing", "* empty\n", std::nullopt,
         "no measured point: expected lines of frequency and level"},
    };
    for (const auto& c : cases) {
        std::string error;
        const auto calibration = MicCalibration::parse(c.text, error);
        // The first character tests whether the error string is non-empty.
        if (*c.error != '\0') {
            EXPECT_FALSE(calibration) << c.name;
            EXPECT_EQ(error, c.error) << c.name;
            continue;
        }
        ASSERT_TRUE(calibration) << c.name << ": " << error;
        EXPECT_EQ(calibration->sensitivity(), c.sensitivity) << c.name;
        const std::vector<double> at = {20, 1000};
        // Every readable case lists points at exactly 20 Hz and 1000 Hz, so at returns their
        // stored levels.
        EXPECT_EQ(calibration->at(at), (std::vector<double>{-1.5, 0})) << c.name;
    }
}

// Between its points on a logarithmic axis, held at its ends, taken out of the levels.
TEST(MicCalibrationTest, IsTakenOutInterpolatedAndHeldAtTheEnds) {
    std::string error;
    // With -2 dB at 100 Hz and +2 dB at 10 kHz, 1 kHz is half way on the log axis and reads 0.
    // correct subtracts: 80 - (-2) = 82 and 80 - 2 = 78. 10 Hz and 24 kHz take the end values.
    const auto calibration = MicCalibration::parse("100 -2\n10000 2\n", error);
    ASSERT_TRUE(calibration) << error;
    const std::vector<double> frequencies = {10, 100, 1000, 10000, 24000};
    std::vector<double> levels = {80, 80, 80, 80, 80};
    calibration->correct(frequencies, levels);
    EXPECT_EQ(levels, (std::vector<double>{82, 82, 80, 78, 78}));
}

// A microphone 3 dB hot above 2 kHz: the impulse it measured, corrected, has the response of the
// sound itself, and its arrival where it was.
TEST(MicCalibrationTest, AnImpulseIsCorrectedWithoutMovingItsArrival) {
    std::string error;
    // The file is 0 dB up to 1500 Hz and 3 dB from 2500 Hz, so the corrected impulse must be 3 dB
    // lower at 4 kHz and 10 kHz and unchanged at 100 Hz and 1 kHz.
    const auto calibration = MicCalibration::parse("20 0\n1500 0\n2500 3\n20000 3\n", error);
    ASSERT_TRUE(calibration) << error;
    SyntheticImpulse pulse;
    pulse.seconds = 0.3;
    const auto measured = pulse.make();
    const auto corrected = calibration->corrected(measured);
    const ImpulseResponse::Window window{0.001, 0.2};
    const std::vector<double> frequencies = {100, 1000, 4000, 10000};
    // Comparing after against before cancels the pulse's own response and the window's effect,
    // leaving only the correction.
    const auto before = ImpulseResponse::of(measured, window).levelsAt(frequencies);
    const auto after = ImpulseResponse::of(corrected, window).levelsAt(frequencies);
    const std::vector<double> expected = {0, 0, -3, -3};
    for (std::size_t i = 0; i < frequencies.size(); ++i) {
        EXPECT_NEAR(after[i] - before[i], expected[i], 0.1) << frequencies[i] << " Hz";
    }
    const ImpulseArrival::Passband band{200, 10000};
    // The correction must move the arrival by less than 1 µs, so it adds no delay of its own.
    EXPECT_NEAR(ImpulseArrival::of(corrected, band).arrival,
                ImpulseArrival::of(measured, band).arrival, 1e-6);
}

TEST(MicCalibrationTest, AFileThatCannotBeReadSaysWhich) {
    std::string error;
    // The error must name the path that failed to read.
    EXPECT_FALSE(MicCalibration::read("/nowhere/mic.txt", error));
    EXPECT_NE(error.find("/nowhere/mic.txt"), std::string::npos) << error;
}

}  // namespace
