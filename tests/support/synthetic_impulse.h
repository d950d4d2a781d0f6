#pragma once

// Impulses made of known parts: a pulse limited to a band without changing its time, delayed by
// any fraction of a sample, of either polarity, with a reflection and with noise at a level
// below its peak. For the impulse tests and the alignment benchmark.
#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "core/measurements/impulse.h"

struct SyntheticImpulse {
    double low = 20;
    double high = 20000;
    double delay = 0.002;  // seconds
    bool inverted = false;
    double reflectionDelay = 0;   // seconds after the direct sound; 0 for none
    double reflectionLevel = -6;  // dB
    double noiseBelowPeak = 0;    // dB; 0 for none
    // A cabin mode near 50 Hz this many dB high; 0 for none.
    double cabinMode = 0;
    double rate = 48000;
    double seconds = 1;
    // Recorded from before time zero, as measurement programs do: the ringing of the band's
    // limits either side of the pulse stays clear of the recording's ends.
    double preRoll = 0.1;
    unsigned seed = 1;

    Impulse make() const {
        const auto size = static_cast<std::size_t>(rate * seconds);
        std::vector<std::complex<double>> spectrum(size / 2 + 1);
        const double pi = 3.141592653589793;
        for (std::size_t bin = 0; bin < spectrum.size(); ++bin) {
            const double f = static_cast<double>(bin) * rate / static_cast<double>(size);
            double band =
                f <= 0 ? 0
                       : 1.0 / std::sqrt((1 + std::pow(low / f, 8)) * (1 + std::pow(f / high, 8)));
            if (cabinMode > 0 && f > 0) {
                const double x = std::log2(f / 50) * 4;
                band *= std::pow(10.0, cabinMode * std::exp(-x * x) / 20);
            }
            const double at = preRoll + delay;
            auto value = std::polar(band, -2 * pi * f * at);
            if (reflectionDelay > 0) {
                value += std::polar(band * std::pow(10.0, reflectionLevel / 20),
                                    -2 * pi * f * (at + reflectionDelay));
            }
            spectrum[bin] = inverted ? -value : value;
        }
        Eigen::FFT<double> fft;
        fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
        std::vector<double> samples;
        fft.inv(samples, spectrum, size);
        const double peak =
            std::abs(*std::max_element(samples.begin(), samples.end(), [](double a, double b) {
                return std::abs(a) < std::abs(b);
            }));
        if (noiseBelowPeak > 0) {
            std::mt19937 random(seed);
            std::normal_distribution<double> noise(0, peak * std::pow(10.0, -noiseBelowPeak / 20));
            for (auto& sample : samples) {
                sample += noise(random);
            }
        }
        return Impulse(std::move(samples), 1 / rate, -preRoll, 0);
    }
};

// The impulse as a measurement program exports it.
inline std::string impulseExport(const Impulse& impulse) {
    std::string text = "* Impulse Response data\n";
    text += std::to_string(impulse.samples().size()) + " // Response length\n";
    char line[64];
    std::snprintf(line, sizeof line, "%.17g // Sample interval (seconds)\n", impulse.interval());
    text += line;
    std::snprintf(line, sizeof line, "%.17g // Start time (seconds)\n", impulse.startTime());
    text += line;
    for (const double sample : impulse.samples()) {
        std::snprintf(line, sizeof line, "%.9g\n", sample);
        text += line;
    }
    return text;
}
