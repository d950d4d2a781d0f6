#include "core/measurements/sine_sweep.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <cmath>
#include <complex>

#include "core/response/filters.h"

namespace {

constexpr double pi = filters::pi;
// How far the division by the sweep is held back where the sweep has next to nothing, against
// its strongest bin: far under the sweep's own range of level (6 dB an octave over eleven
// octaves), so that inside its band nothing is lost.
constexpr double regularisation = 1e-9;
// Octaves over which the sweep fades in below the band wanted and out at its top, where the
// Nyquist frequency may leave little room; the division by the sweep as played undoes the fades.
constexpr double fadeInOctaves = 0.5;
constexpr double fadeOutOctaves = 0.1;

std::size_t fftSizeFor(std::size_t samples) {
    std::size_t size = 1024;
    while (size < samples) {
        size *= 2;
    }
    return size;
}

}  // namespace

SineSweep::SineSweep(double lowest, double highest, double seconds, double sampleRate,
                     double amplitude)
    : _start(lowest / 2),
      _end(std::min(highest * 2, sampleRate * 0.45)),
      _seconds(seconds),
      _rate(sampleRate) {
    const auto silence = static_cast<std::size_t>(std::lround(silenceBefore * sampleRate));
    const auto count = static_cast<std::size_t>(std::lround(seconds * sampleRate));
    const double rate = std::log(_end / _start);
    _played.assign(silence + count, 0.0);
    const double perOctave = seconds * std::log(2.0) / rate;
    const double fadeIn = fadeInOctaves * perOctave;
    const double fadeOut = fadeOutOctaves * perOctave;
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / sampleRate;
        const double phase = 2 * pi * _start * seconds / rate * (std::exp(t * rate / seconds) - 1);
        double gain = amplitude;
        if (t < fadeIn) {
            gain *= 0.5 - 0.5 * std::cos(pi * t / fadeIn);
        }
        const double left = seconds - t;
        if (left < fadeOut) {
            gain *= 0.5 - 0.5 * std::cos(pi * left / fadeOut);
        }
        _played[silence + n] = gain * std::sin(phase);
    }
}

double SineSweep::harmonicLead(int order) const {
    return _seconds * std::log(static_cast<double>(order)) / std::log(_end / _start);
}

Impulse SineSweep::impulseOf(std::span<const double> recorded, double length) const {
    const std::size_t size = fftSizeFor(recorded.size() + _played.size());
    std::vector<double> sweep(size, 0.0);
    std::copy(_played.begin(), _played.end(), sweep.begin());
    std::vector<double> heard(size, 0.0);
    std::copy(recorded.begin(), recorded.end(), heard.begin());
    Eigen::FFT<double> fft;
    fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
    std::vector<std::complex<double>> sweepSpectrum;
    std::vector<std::complex<double>> heardSpectrum;
    fft.fwd(sweepSpectrum, sweep);
    fft.fwd(heardSpectrum, heard);
    double strongest = 0;
    for (const auto& bin : sweepSpectrum) {
        strongest = std::max(strongest, std::norm(bin));
    }
    const double floor = regularisation * strongest;
    for (std::size_t k = 0; k < heardSpectrum.size(); ++k) {
        const auto& x = sweepSpectrum[k];
        heardSpectrum[k] *= std::conj(x) / (std::norm(x) + floor);
    }
    std::vector<double> response;
    fft.inv(response, heardSpectrum, size);
    // The silence before the sweep is in both, so the result's zero is where playing and
    // recording started together.
    const auto lead =
        static_cast<std::ptrdiff_t>(std::lround(std::min(harmonicLead(2) / 2, 0.1) * _rate));
    const auto after = static_cast<std::ptrdiff_t>(std::lround(length * _rate));
    const auto reach =
        static_cast<std::ptrdiff_t>(recorded.size()) - static_cast<std::ptrdiff_t>(_played.size());
    const auto last = std::max<std::ptrdiff_t>(1, std::min(after, reach));
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(lead + last));
    const auto wrap = static_cast<std::ptrdiff_t>(size);
    for (std::ptrdiff_t n = -lead; n < last; ++n) {
        samples.push_back(response[static_cast<std::size_t>((n + wrap) % wrap)]);
    }
    return Impulse(std::move(samples), 1 / _rate, -static_cast<double>(lead) / _rate, 0);
}
