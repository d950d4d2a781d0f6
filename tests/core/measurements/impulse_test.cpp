// Impulse files: the text export and WAV files, good and bad; the response and arrival drawn from
// an impulse.
#include "core/measurements/impulse.h"

#include <gtest/gtest.h>
#include <sndfile.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/files/config.h"
#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"
#include "core/measurements/impulse_text.h"
#include "core/measurements/impulse_wav.h"
#include "support/synthetic_impulse.h"
#include "support/test_folder.h"

namespace {

// The parser finds each header value by its label. The peak value 0.5 scales the samples, the
// interval is one sample at 48 kHz, the start is two samples before zero, and the body must hold
// the stated response length of 4.
const char* const exportHeader =
    "* Impulse Response data saved by a measurement program\n"
    "* Source: door woofer\n"
    "0.5 // Peak value before normalisation\n"
    "2 // Peak index\n"
    "4 // Response length\n"
    "2.0833333333333333E-5 // Sample interval (seconds)\n"
    "-4.1666666666666665E-5 // Start time (seconds)\n"
    "3.5 // Data offset (dB)\n"
    "* Data start\n";

// The samples are multiplied back by the peak value: 1.0 reads as 0.5 and -0.25 as -0.125. The
// interval 2.0833e-5 s gives the 48000 Hz rate.
TEST(ImpulseTextTest, ReadsTheHeaderByItsLabelsAndScalesTheSamplesBack) {
    std::string error;
    const auto impulse =
        ImpulseText::parse(std::string(exportHeader) + "0.0\n-0.25\n1.0\n0.5\n", error);
    ASSERT_TRUE(impulse) << error;
    EXPECT_EQ(impulse->samples(), (std::vector<double>{0, -0.125, 0.5, 0.25}));
    EXPECT_DOUBLE_EQ(impulse->sampleRate(), 48000);
    EXPECT_DOUBLE_EQ(impulse->startTime(), -4.1666666666666665E-5);
    EXPECT_DOUBLE_EQ(impulse->levelOffset(), 3.5);
}

// What the application writes of a take reads back to the last bit, its start before time zero
// included.
TEST(ImpulseTextTest, WhatIsWrittenReadsBackExactly) {
    // The values 1/3, 1e-300 and the odd interval 1/44100 come back equal under exact comparison
    // only if every digit and the full exponent range are written.
    const Impulse impulse({0.1, -0.25, 1.0 / 3, 1e-300, 0}, 1.0 / 44100, -0.0123, 2.5);
    std::string error;
    const auto read = ImpulseText::parse(ImpulseText::write(impulse), error);
    ASSERT_TRUE(read) << error;
    EXPECT_EQ(read->samples(), impulse.samples());
    EXPECT_EQ(read->interval(), impulse.interval());
    EXPECT_EQ(read->startTime(), impulse.startTime());
    EXPECT_EQ(read->levelOffset(), impulse.levelOffset());
}

TEST(ImpulseTextTest, ABadFileNamesItsLineOrWhatIsMissing) {
    struct Case {
        std::string text;
        std::string said;
    };
    // A sample-interval line alone is enough header for the parser to go on to the samples.
    const std::string interval = "2.0833333333333333E-5 // Sample interval (seconds)\n";
    for (const auto& c : {
             Case{std::string(exportHeader) + "0.1\nabc\n", "line 11: 'abc' is not a number"},
             Case{"0.1\n0.2\n", "no sample interval"},
             Case{interval, "no sample: expected one sample a line after the header"},
             Case{interval + "0.1\n3 // Peak index\n", "line 3: a header line after the samples"},
             Case{std::string(exportHeader) + "0.1\n", "the header gives a response length of 4"},
             Case{"1 // Sample interval (seconds)\n0.1\n", "outside 1 microsecond"},
             Case{"x // Sample interval (seconds)\n", "line 1: 'x' is not a number"},
         }) {
        std::string error;
        EXPECT_FALSE(ImpulseText::parse(c.text, error)) << c.text;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

// The file is silent at 44100 Hz apart from -0.5 at frame 3. Writing through libsndfile in the
// chosen format puts the reader through that format's conversion.
std::string writeWav(const std::string& name, int format, int channels, int frames) {
    const auto path = (testFolder() / name).string();
    SF_INFO info{};
    info.samplerate = 44100;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    std::vector<double> samples(static_cast<std::size_t>(frames * channels), 0.0);
    // The buffer is interleaved, so index 3·channels is frame 3 of the first channel.
    samples.at(static_cast<std::size_t>(3 * channels)) = -0.5;
    sf_writef_double(file, samples.data(), frames);
    sf_close(file);
    return path;
}

TEST(ImpulseWavTest, ReadsMonoIntegerAndFloatSamplesWithTheTimeZeroGiven) {
    for (const int subtype :
         {SF_FORMAT_PCM_16, SF_FORMAT_PCM_24, SF_FORMAT_PCM_32, SF_FORMAT_FLOAT}) {
        const auto path =
            writeWav("mono" + std::to_string(subtype) + ".wav", SF_FORMAT_WAV | subtype, 1, 100);
        std::string error;
        // Time zero is given as sample 3, which puts the -0.5 peak at time zero and the start at
        // -3/44100 s. The 1e-4 tolerance covers the 16-bit rounding.
        const auto impulse = Impulse::read(path, 3, error);
        ASSERT_TRUE(impulse) << error;
        EXPECT_EQ(impulse->samples().size(), 100U);
        EXPECT_NEAR(impulse->samples()[3], -0.5, 1e-4);
        EXPECT_DOUBLE_EQ(impulse->sampleRate(), 44100);
        EXPECT_DOUBLE_EQ(impulse->startTime(), -3 / 44100.0);
    }
}

// The cases are two channels, 8-bit unsigned samples, time zero at index 50 of 50 samples (it must
// be below the count), text that is not WAV, and a missing path that the error names.
TEST(ImpulseWavTest, RefusesWhatIsNotAMonoImpulseInATakenFormat) {
    struct Case {
        std::string path;
        std::size_t timeZero;
        std::string said;
    };
    const auto garbage = (testFolder() / "garbage.wav").string();
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before the loop reads it.
    std::ofstream(garbage) << "RIFF nonsense";
    for (const auto& c : {
             Case{writeWav("stereo.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 50), 0,
                  "a WAV file of 2 channels"},
             Case{writeWav("eight.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_U8, 1, 50), 0,
                  "neither 16, 24 or 32-bit integers nor 32-bit floats"},
             Case{writeWav("short.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 50), 50,
                  "time zero at sample 50, beyond the file's 50 samples"},
             Case{garbage, 0, "not a WAV file"},
             Case{(testFolder() / "missing.wav").string(), 0, "missing.wav"},
         }) {
        std::string error;
        EXPECT_FALSE(Impulse::read(c.path, c.timeZero, error)) << c.path;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
    }
}

// A pure delay keeps the level flat within 0.1 dB across 500 Hz, 1 kHz and 5 kHz. Near 1 kHz the
// phase must be -360·f·0.0025 degrees, wrapped: at 1000 Hz that is -900, and std::remainder gives
// -180.
TEST(ImpulseResponseTest, ADelayedPulseHasItsLevelAndTheLinearPhaseOfItsDelay) {
    SyntheticImpulse pulse;
    pulse.delay = 0.0025;
    const auto impulse = pulse.make();
    const auto response = ImpulseResponse::of(impulse, ImpulseResponse::Window::forLowest(20));
    const std::vector<double> at = {500, 1000, 5000};
    const auto levels = response.levelsAt(at);
    EXPECT_NEAR(levels[0], levels[1], 0.1);
    EXPECT_NEAR(levels[1], levels[2], 0.1);
    for (const auto& point : response.points()) {
        if (point.frequency > 990 && point.frequency < 1010) {
            // -360 f delay, wrapped.
            const double expected = std::remainder(-360 * point.frequency * 0.0025, 360);
            // The difference is wrapped again, so -180 and 180 count as equal.
            EXPECT_NEAR(std::remainder(*point.phase - expected, 360), 0, 2) << point.frequency;
        }
    }
}

// Each band's arrival to a fraction of a sample (a tenth of one for a tweeter), through noise and
// a reflection, its polarity, and the refusal of what is mostly noise.
TEST(ImpulseArrivalTest, FindsEachBandsArrivalPolarityAndConfidence) {
    struct Case {
        const char* name;
        SyntheticImpulse pulse;
        double within;  // seconds
    };
    // The fields are low, high, delay, polarity, reflection delay, reflection level and noise
    // below peak. For bands below the mid, the tolerance widens from 2 µs to 200 µs.
    const std::vector<Case> cases = {
        {"tweeter", {3000, 20000, 0.002345, false, 0, -6, 60}, 2e-6},
        {"mid", {300, 3000, 0.0030107, true, 0.001, -6, 45}, 1e-5},
        // A reflection 1.5 ms later is not apart from the direct sound in a woofer's band.
        {"woofer", {40, 300, 0.0045, false, 0.0015, -4, 75}, 2e-4},
        {"subwoofer", {20, 80, 0.0061, true, 0, -6, 45}, 2e-4},
    };
    for (const auto& c : cases) {
        const auto estimate = ImpulseArrival::of(c.pulse.make(), {c.pulse.low, c.pulse.high});
        EXPECT_NEAR(estimate.arrival, c.pulse.delay, c.within) << c.name;
        EXPECT_EQ(estimate.inverted, c.pulse.inverted) << c.name;
        // The confidence reads on the same dB scale as the noise below peak and may fall at most 3
        // dB short of it.
        EXPECT_GT(estimate.confidence, c.pulse.noiseBelowPeak - 3) << c.name;
        EXPECT_TRUE(estimate.trusted()) << c.name;
    }
    // With noise only 0.5 dB below the peak, the estimate must not be trusted.
    SyntheticImpulse buried{300, 3000, 0.003, false, 0, -6, 0.5};
    EXPECT_FALSE(ImpulseArrival::of(buried.make(), {300, 3000}).trusted());
}

}  // namespace
