/*
 * Builds one period of band-limited pink noise by filling a half spectrum with random phases,
 * inverse transforming it and scaling it to the RMS asked for; the same seed gives the same
 * period.
 */
#include "core/measurements/pink_noise.h"

#include <unsupported/Eigen/FFT>

#include <cmath>
#include <complex>
#include <random>

#include "core/response/filters.h"

std::vector<double> PinkNoise::period(std::size_t length, double sampleRate, double lowest,
                                      double highest, double rms, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> turn(0, filters::twoPi);
    std::vector<std::complex<double>> spectrum(length / 2 + 1);
    // Bin 0, the DC term, and every bin outside lowest to highest stay zero.
    for (std::size_t bin = 1; bin < spectrum.size(); ++bin) {
        const double frequency =
            static_cast<double>(bin) * sampleRate / static_cast<double>(length);
        if (frequency >= lowest && frequency <= highest) {
            // Power falling as 1/f: equal in every octave.
            spectrum[bin] = std::polar(1 / std::sqrt(frequency), turn(random));
        }
    }
    Eigen::FFT<double> fft;
    fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
    std::vector<double> samples;
    fft.inv(samples, spectrum, length);
    double sum = 0;
    for (const double sample : samples) {
        sum += sample * sample;
    }
    // With no bin in the band, the sum is zero and the period is silence.
    const double scale = sum > 0 ? rms / std::sqrt(sum / static_cast<double>(length)) : 0;
    for (auto& sample : samples) {
        sample *= scale;
    }
    return samples;
}
