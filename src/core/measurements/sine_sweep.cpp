#include "core/measurements/sine_sweep.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>

#include "core/measurements/impulse_arrival.h"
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

// The recording divided by the sweep as played, over a period long enough for both: what came
// before the sweep's start (a harmonic, or a recording that started late) wraps to the end.
std::vector<double> SineSweep::_response(std::span<const double> recorded) const {
    const std::size_t size =
        std::bit_ceil(std::max<std::size_t>(1024, recorded.size() + _played.size()));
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
    return response;
}

std::ptrdiff_t SineSweep::_lead() const {
    return static_cast<std::ptrdiff_t>(std::lround(std::min(harmonicLead(2) / 2, 0.1) * _rate));
}

// Samples `first` to `last` (excluded) of the periodic `response`, as an impulse whose time zero
// is at sample `zero` (fractional).
Impulse SineSweep::_cut(const std::vector<double>& response, std::ptrdiff_t first,
                        std::ptrdiff_t last, double zero) const {
    const auto size = static_cast<std::ptrdiff_t>(response.size());
    last = std::min(last, first + size);
    std::vector<double> samples;
    samples.reserve(static_cast<std::size_t>(std::max<std::ptrdiff_t>(0, last - first)));
    for (std::ptrdiff_t n = first; n < last; ++n) {
        samples.push_back(response[static_cast<std::size_t>(((n % size) + size) % size)]);
    }
    return Impulse(std::move(samples), 1 / _rate, (static_cast<double>(first) - zero) / _rate, 0);
}

// The silence before the sweep is in both, so the result's zero is where playing and recording
// started together.
Impulse SineSweep::impulseOf(std::span<const double> recorded, double length) const {
    const auto after = static_cast<std::ptrdiff_t>(std::lround(length * _rate));
    const auto reach =
        static_cast<std::ptrdiff_t>(recorded.size()) - static_cast<std::ptrdiff_t>(_played.size());
    return _cut(_response(recorded), -_lead(), std::max<std::ptrdiff_t>(1, std::min(after, reach)),
                0);
}

// The loopback's arrival is looked for over the whole period, early or late: the two devices
// start when they start.
Impulse SineSweep::impulseOf(std::span<const double> recorded, std::span<const double> loopback,
                             double length) const {
    const auto reference = _response(loopback);
    const auto size = static_cast<std::ptrdiff_t>(reference.size());
    const auto peak = std::max_element(reference.begin(), reference.end(), [](double a, double b) {
        return std::abs(a) < std::abs(b);
    });
    auto at = static_cast<std::ptrdiff_t>(peak - reference.begin());
    if (at > size / 2) {
        at -= size;
    }
    const auto lead = _lead();
    const auto around = _cut(reference, at - lead, at + lead, 0);
    const double arrival = ImpulseArrival::of(around, {2 * _start, _end / 2}).arrival * _rate;
    const auto after = static_cast<std::ptrdiff_t>(std::lround(length * _rate));
    return _cut(_response(recorded), at - lead, at + std::min(after, size / 2), arrival);
}
