// A sweep timed by a reference output's chirps: the resampler between samples, and takes with a
// known way to the microphone for the reference and the output measured, heard late and on a
// drifting clock.
#include "core/measurements/acoustic_reference.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"

namespace {

// The sample rate in hertz, used both to build the sweep and to turn seconds into sample
// positions.
constexpr double rate = 48000;
constexpr double pi = 3.14159265358979323846;

// The resampler reads its input at positions first, first + step, first + 2·step and so on; with
// first at 100.37 and a step 80 parts per million above one, output sample n must match the sine
// at 100.37 + n·1.00008 within 2e-3, even at 18 kHz of a 48 kHz rate. Every seventh output sample
// is checked.
TEST(AcousticReferenceTest, TheResamplerIsFlatToTheTopOfTheBand) {
    for (const double hertz : {100.0, 5000.0, 18000.0}) {
        std::vector<double> sine(4800);
        for (std::size_t n = 0; n < sine.size(); ++n) {
            sine[n] = std::sin(2 * pi * hertz * static_cast<double>(n) / rate);
        }
        const double first = 100.37;
        const double step = 1 + 80e-6;
        const auto resampled = AcousticReference::resampled(sine, first, step, 4000);
        for (std::size_t n = 0; n < resampled.size(); n += 7) {
            const double at = first + static_cast<double>(n) * step;
            EXPECT_NEAR(resampled[n], std::sin(2 * pi * hertz * at / rate), 2e-3)
                << hertz << " Hz, sample " << n;
        }
    }
}

// What the microphone records of `reference`: the chirps over the reference output's way (a
// delay), the sweep over the measured output's (a delay and a gain), `latency` seconds late on a
// clock `drift` fast.
std::vector<double> heard(const AcousticReference& reference, double referenceDelay,
                          double measuredDelay, double gain, double latency, double drift) {
    const auto& played = reference.played();
    // The sweep's start within the played signal: the lead, one chirp and the gap, in seconds,
    // times the rate, rounded to a sample.
    const auto sweepAt = static_cast<std::size_t>(
        std::lround((AcousticReference::leadSeconds + AcousticReference::chirpSeconds +
                     AcousticReference::gapSeconds) *
                    rate));
    const auto& sweep = reference.sweep().played();
    // One extra second of silence at the end leaves room for the delays and the latency to push
    // the take late without cutting it off.
    std::vector<double> sweepPart(played.size() + 48000, 0.0);
    std::vector<double> chirpPart(played.begin(), played.end());
    chirpPart.resize(sweepPart.size(), 0.0);
    // The sweep goes into sweepPart scaled by the gain and its span is zeroed in chirpPart, so
    // each path carries only its own part of the played signal.
    for (std::size_t n = 0; n < sweep.size(); ++n) {
        sweepPart[sweepAt + n] = gain * sweep[n];
        chirpPart[sweepAt + n] = 0;
    }
    const auto count = sweepPart.size();
    // A negative first position delays the signal: with a reference delay of 0.0023 s, output
    // sample n reads input position n − 110.4.
    const auto fromReference =
        AcousticReference::resampled(chirpPart, -referenceDelay * rate, 1, count);
    const auto fromMeasured =
        AcousticReference::resampled(sweepPart, -measuredDelay * rate, 1, count);
    std::vector<double> room(count);
    for (std::size_t n = 0; n < count; ++n) {
        room[n] = fromReference[n] + fromMeasured[n];
    }
    // The microphone's clock: the latency delays the whole room, and a step of 1/(1 + drift) reads
    // it slower when drift is positive, as a fast clock takes more samples per second of sound.
    return AcousticReference::resampled(room, -latency * rate, 1 / (1 + drift), count);
}

TEST(AcousticReferenceTest, TheMeasuredOutputArrivesAgainstTheReferenceWhateverTheDevicesDo) {
    const AcousticReference reference(SineSweep(20, 20000, 1, rate));
    for (const auto& [latency, drift] :
         std::vector<std::pair<double, double>>{{0.0, 0.0}, {0.137, 80e-6}, {0.42, -150e-6}}) {
        SCOPED_TRACE(testing::Message() << "latency " << latency << " drift " << drift);
        const auto recorded = heard(reference, 0.0023, 0.0051, 0.7, latency, drift);
        const auto result = reference.impulseOf(recorded, 0.3);
        ASSERT_EQ(result.problem, AcousticReference::Problem::none);
        // The clock ratio found from the chirps must match 1 + drift within a millionth.
        EXPECT_NEAR(result.clockRatio, 1 + drift, 1e-6);
        ASSERT_TRUE(result.impulse);
        const auto arrival = ImpulseArrival::of(*result.impulse, {100, 10000});
        // The impulse is timed against the reference output, so its arrival is the difference of
        // the two paths, 0.0051 − 0.0023 = 2.8 ms, whatever the latency and drift, within one
        // sample.
        EXPECT_NEAR(arrival.arrival, 0.0051 - 0.0023, 1 / rate);
        const auto response = ImpulseResponse::of(*result.impulse, {0.001, 0.2});
        const std::vector<double> frequencies = {100, 1000, 5000, 10000, 16000};
        for (const double level : response.levelsAt(frequencies)) {
            // The sweep's gain of 0.7 is 20·log10(0.7) ≈ −3.1 dB, expected within half a dB at
            // every checked frequency.
            EXPECT_NEAR(level, 20 * std::log10(0.7), 0.5);
        }
    }
}

TEST(AcousticReferenceTest, ATakeWithoutTheChirpsWhereTheyBelongIsRefused) {
    const AcousticReference reference(SineSweep(20, 20000, 1, rate));
    const auto recorded = heard(reference, 0.0023, 0.0051, 0.7, 0.1, 0);
    // Two samples are too short for any analysis.
    const std::vector<double> cut(recorded.begin(), recorded.begin() + 2);
    EXPECT_EQ(reference.impulseOf(cut).problem, AcousticReference::Problem::tooShort);
    // Dropping the take's last 1.5 seconds leaves enough samples but cuts its end, which is
    // refused as secondMissing.
    const std::vector<double> early(recorded.begin(),
                                    recorded.end() - static_cast<std::ptrdiff_t>(1.5 * rate));
    EXPECT_EQ(reference.impulseOf(early).problem, AcousticReference::Problem::secondMissing);
    // A drift of 0.004, 4000 parts per million against the 150 that still passes above, is refused
    // as clocksApart.
    const auto drifting = heard(reference, 0.0023, 0.0051, 0.7, 0.1, 0.004);
    EXPECT_EQ(reference.impulseOf(drifting).problem, AcousticReference::Problem::clocksApart);
}

}  // namespace
