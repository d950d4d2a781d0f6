// A sweep played through known systems and recorded: the impulse found gives back their response
// and arrival, with a driver's harmonics left out.
#include "core/measurements/sine_sweep.h"

#include <gtest/gtest.h>

#include <unsupported/Eigen/FFT>

#include <cmath>
#include <complex>
#include <functional>
#include <vector>

#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"
#include "support/synthetic_impulse.h"

namespace {

// Sample rate in hertz for every sweep, impulse and tolerance here, so 1 / rate is one sample of
// timing slack.
constexpr double rate = 48000;

// `signal` through `impulse`, as long as both together.
std::vector<double> convolved(const std::vector<double>& signal,
                              const std::vector<double>& impulse) {
    // The FFT length is the first power of two at least as long as signal plus impulse, so the
    // zero-padded circular convolution never wraps around. A 100-sample signal and a 30-sample
    // impulse give 256.
    std::size_t size = 1;
    while (size < signal.size() + impulse.size()) {
        size *= 2;
    }
    std::vector<double> a(size, 0.0);
    std::vector<double> b(size, 0.0);
    std::copy(signal.begin(), signal.end(), a.begin());
    std::copy(impulse.begin(), impulse.end(), b.begin());
    Eigen::FFT<double> fft;
    // HalfSpectrum keeps only the size / 2 + 1 non-negative bins of the real inputs, and the
    // product below multiplies just those.
    fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
    std::vector<std::complex<double>> x;
    std::vector<std::complex<double>> y;
    fft.fwd(x, a);
    fft.fwd(y, b);
    for (std::size_t k = 0; k < x.size(); ++k) {
        x[k] *= y[k];
    }
    std::vector<double> result;
    // Passing size tells the inverse transform how long a real signal to rebuild from the half
    // spectrum.
    fft.inv(result, x, size);
    // Everything past signal plus impulse is zero padding, so it is dropped.
    result.resize(signal.size() + impulse.size());
    return result;
}

// The truth's samples from time zero on, as a system plays them.
std::vector<double> fromTimeZero(const Impulse& truth) {
    // startTime is negative by the pre-roll, so its negation over the interval counts the samples
    // before time zero. At -0.05 s with an interval of 1/48000 s, 2400 samples are skipped.
    const auto skip = static_cast<std::size_t>(std::lround(-truth.startTime() / truth.interval()));
    return {truth.samples().begin() + static_cast<std::ptrdiff_t>(skip), truth.samples().end()};
}

struct Case {
    const char* name;
    // The synthetic system the sweep is convolved with. Its low and high edges also bound the band
    // where arrival and levels are compared.
    SyntheticImpulse system;
    // What the driver adds: the square of its input, this much of it.
    double secondHarmonic;
};

TEST(SineSweepTest, GivesBackTheResponseAndArrivalOfWhatItWasPlayedThrough) {
    SyntheticImpulse loop;
    loop.low = 5;
    loop.high = 23000;
    loop.delay = 0.0005;
    loop.seconds = 0.5;
    loop.preRoll = 0.05;
    // The driver keeps the loop's length and pre-roll but narrows the band, arrives later, and
    // adds a reflection 1 ms after it.
    SyntheticImpulse driver = loop;
    driver.low = 60;
    driver.high = 8000;
    driver.delay = 0.00237;
    driver.reflectionDelay = 0.001;
    driver.reflectionLevel = -8;
    const std::vector<Case> cases = {
        {"a loop", loop, 0},
        {"a driver with a reflection, a fractional delay", driver, 0},
        {"a driver adding its second harmonic", driver, 0.2},
    };
    const SineSweep sweep(20, 20000, 2, rate);
    // The end frequency is 21600 rather than the 20000 asked for, so the sweep runs past the top.
    EXPECT_NEAR(sweep.endFrequency(), 21600, 1e-9);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto truth = c.system.make();
        auto input = sweep.played();
        for (auto& sample : input) {
            // Adding secondHarmonic times the square of each sample bends the input the way a
            // driver would. At 0.2, a sample of 1 becomes 1.2.
            sample += c.secondHarmonic * sample * sample;
        }
        // Only the truth from time zero on is convolved, so its pre-roll never plays into the
        // recording.
        auto recorded = convolved(input, fromTimeZero(truth));
        // The recording keeps the played length plus half a second, 24000 samples, of tail.
        recorded.resize(sweep.played().size() + static_cast<std::size_t>(rate / 2));

        const auto found = sweep.impulseOf(recorded, 0.4);
        EXPECT_LT(found.startTime(), 0);
        // The found impulse starts before zero, but by less than the second harmonic's lead. The
        // harmonic's image, which lands that far before zero, is therefore cut off.
        EXPECT_GT(found.startTime(), -sweep.harmonicLead(2));
        const ImpulseArrival::Passband band{c.system.low, c.system.high};
        // Arrivals measured in the system's own passband must agree to within one sample.
        EXPECT_NEAR(ImpulseArrival::of(found, band).arrival,
                    ImpulseArrival::of(truth, band).arrival, 1 / rate);
        const ImpulseResponse::Window window{0.001, 0.3};
        const auto& expected = ImpulseResponse::of(truth, window);
        std::vector<double> frequencies;
        // Frequencies climb in steps of 5% from 40 Hz (40, 42, 44.1, ...). Only those inside the
        // system's passband are kept, and levels there must match within 0.5.
        for (double hertz = 40; hertz <= 20000; hertz *= 1.05) {
            if (hertz >= c.system.low && hertz <= c.system.high) {
                frequencies.push_back(hertz);
            }
        }
        const auto got = ImpulseResponse::of(found, window).levelsAt(frequencies);
        const auto want = expected.levelsAt(frequencies);
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            EXPECT_NEAR(got[i], want[i], 0.5) << frequencies[i] << " Hz";
        }
    }
}

// Recording started 25.7 ms before playing, or 47 ms after it: with the sweep fed back to a second
// input, the impulse's time zero is where that arrived, and the driver's arrival is its own again.
TEST(SineSweepTest, ALoopbackTakesTheLatencyOut) {
    const SineSweep sweep(20, 20000, 1, rate);
    SyntheticImpulse driver;
    driver.low = 200;
    driver.high = 8000;
    driver.delay = 0.00237;
    driver.seconds = 0.3;
    driver.preRoll = 0.05;
    const auto truth = driver.make();
    const ImpulseArrival::Passband band{driver.low, driver.high};
    for (const std::ptrdiff_t latency : {1234, -2257}) {
        SCOPED_TRACE(latency);
        auto played = sweep.played();
        if (latency > 0) {
            // A positive latency puts that many zeros ahead of the sweep.
            played.insert(played.begin(), static_cast<std::size_t>(latency), 0.0);
        } else {
            // A negative latency erases the first -latency samples: begin() - (-2257) is 2257
            // samples in.
            played.erase(played.begin(), played.begin() - latency);
        }
        const auto recorded = convolved(played, fromTimeZero(truth));
        // The loopback is the played signal, zero-padded to the recording's length, as a second
        // input would capture it.
        auto loopback = played;
        loopback.resize(recorded.size(), 0.0);
        if (latency > 0) {
            // Without a loopback, only the delayed case is checked: the arrival is the driver's
            // 2.37 ms plus 1234 / 48000 s, about 25.71 ms.
            const double alone = ImpulseArrival::of(sweep.impulseOf(recorded, 0.2), band).arrival;
            EXPECT_NEAR(alone, driver.delay + static_cast<double>(latency) / rate, 1 / rate);
        }
        const auto impulse = sweep.impulseOf(recorded, loopback, 0.2);
        // With the loopback subtracted, the arrival must be the driver's own to within a tenth of
        // a sample.
        EXPECT_NEAR(ImpulseArrival::of(impulse, band).arrival, driver.delay, 0.1 / rate);
    }
}

TEST(SineSweepTest, PlaysASecondOfSilenceThenSweepsWithinFullScale) {
    const SineSweep sweep(40, 16000, 1, rate, 0.5);
    const auto& played = sweep.played();
    // Two seconds of samples in all: the first 48000 are silent, as the loop below checks.
    ASSERT_EQ(played.size(), static_cast<std::size_t>(2 * rate));
    for (std::size_t n = 0; n < static_cast<std::size_t>(rate); ++n) {
        ASSERT_EQ(played[n], 0.0) << n;
    }
    double peak = 0;
    for (const double sample : played) {
        peak = std::max(peak, std::abs(sample));
    }
    // The fifth argument sets the peak: the sweep reaches 0.5 to within 1e-3.
    EXPECT_NEAR(peak, 0.5, 1e-3);
    EXPECT_DOUBLE_EQ(sweep.startFrequency(), 20);
    EXPECT_DOUBLE_EQ(sweep.endFrequency(), 21600);
    // ln 2 / ln(21600 / 20) is the lead of the second harmonic in an exponential sweep between
    // these ends, about 0.0992 s here.
    EXPECT_NEAR(sweep.harmonicLead(2), std::log(2.0) / std::log(1080.0), 1e-12);
}

}  // namespace
