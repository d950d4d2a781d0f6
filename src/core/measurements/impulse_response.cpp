#include "core/measurements/impulse_response.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <cmath>
#include <complex>
#include <vector>

namespace {

constexpr double pi = 3.141592653589793;

std::size_t peakOf(const std::vector<double>& samples) {
    const auto peak = std::max_element(samples.begin(), samples.end(), [](double a, double b) {
        return std::abs(a) < std::abs(b);
    });
    return static_cast<std::size_t>(peak - samples.begin());
}

std::size_t fftSizeFor(std::size_t samples) {
    std::size_t size = 1024;
    while (size < 2 * samples) {
        size *= 2;
    }
    return size;
}

}  // namespace

ImpulseResponse::Window ImpulseResponse::Window::forLowest(double lowest) {
    return {0.001, std::max(0.02, 6.0 / lowest)};
}

std::pair<std::size_t, std::size_t> ImpulseResponse::span(const Impulse& impulse,
                                                          const Window& window) {
    const auto& samples = impulse.samples();
    const auto peak = peakOf(samples);
    const auto before = static_cast<std::size_t>(std::lround(window.before / impulse.interval()));
    const auto after = static_cast<std::size_t>(std::lround(window.after / impulse.interval()));
    return {peak - std::min(peak, before), std::min(samples.size(), peak + after + 1)};
}

Measurement ImpulseResponse::of(const Impulse& impulse, const Window& window) {
    const auto& samples = impulse.samples();
    const auto peak = peakOf(samples);
    const auto [first, last] = span(impulse, window);
    const std::size_t size = fftSizeFor(last - first);
    std::vector<double> windowed(size, 0.0);
    const double rise = static_cast<double>(peak - first);
    const double fallStart = static_cast<double>(peak) + static_cast<double>(last - 1 - peak) / 2;
    const double fall = static_cast<double>(last - 1) - fallStart;
    for (std::size_t i = first; i < last; ++i) {
        const double at = static_cast<double>(i);
        double weight = 1.0;
        if (at < static_cast<double>(peak) && rise > 0) {
            weight = 0.5 - 0.5 * std::cos(pi * (at - static_cast<double>(first)) / rise);
        } else if (at > fallStart && fall > 0) {
            weight = 0.5 + 0.5 * std::cos(pi * (at - fallStart) / fall);
        }
        windowed[i - first] = samples[i] * weight;
    }
    Eigen::FFT<double> fft;
    fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
    std::vector<std::complex<double>> spectrum;
    fft.fwd(spectrum, windowed);
    const double rate = impulse.sampleRate();
    const double start = impulse.startTime() + static_cast<double>(first) * impulse.interval();
    const double highest = std::min(rate / 2, Measurement::maxFrequency);
    std::vector<Measurement::Point> points;
    for (std::size_t bin = 1; bin < spectrum.size(); ++bin) {
        const double frequency = static_cast<double>(bin) * rate / static_cast<double>(size);
        if (frequency < Measurement::minFrequency) {
            continue;
        }
        if (frequency > highest) {
            break;
        }
        // From the window's first sample to the measurement's time zero.
        const auto response = spectrum[bin] * std::polar(1.0, -2 * pi * frequency * start);
        const double magnitude = std::max(std::abs(response), 1e-30);
        points.push_back({frequency, 20 * std::log10(magnitude) + impulse.levelOffset(),
                          std::arg(response) * 180 / pi});
    }
    return Measurement::fromPoints(std::move(points));
}
