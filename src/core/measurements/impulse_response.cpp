/*
 * Turns an impulse into frequency responses in three ways: an FFT of a window around its largest
 * sample, giving a whole Measurement; the same window summed directly at chosen frequencies; and a
 * Hann window centred on a given time, summed directly. Both windowing helpers fill a Windowed
 * whose start time anchors the phase. The FFT path multiplies that start back in, and the direct
 * sums begin their rotation at it, so every result is phased from the measurement's time zero.
 */
#include "core/measurements/impulse_response.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <vector>

#include "core/response/filters.h"

namespace {

constexpr double pi = filters::pi;

// Compares magnitudes, so a negative peak counts as well as a positive one; on a tie the first
// such sample is taken.
std::size_t peakOf(const std::vector<double>& samples) {
    const auto peak = std::max_element(samples.begin(), samples.end(), [](double a, double b) {
        return std::abs(a) < std::abs(b);
    });
    return static_cast<std::size_t>(peak - samples.begin());
}

// The window's samples, faded in before the peak and out over the second half after it, and the
// time of the first.
struct Windowed {
    std::vector<double> samples;
    double start = 0;
};

Windowed windowed(const Impulse& impulse, const ImpulseResponse::Window& window) {
    const auto& samples = impulse.samples();
    const auto peak = peakOf(samples);
    // Window lengths in whole samples; e.g. at 48 kHz a 1 ms `before` rounds to 48 samples.
    const auto before = static_cast<std::size_t>(std::lround(window.before / impulse.interval()));
    const auto after = static_cast<std::size_t>(std::lround(window.after / impulse.interval()));
    // The window is clipped at both ends of the impulse: a peak at sample 30 with 48 samples
    // before gives first 0, and `last` never passes the final sample.
    const std::size_t first = peak - std::min(peak, before);
    const std::size_t last = std::min(samples.size(), peak + after + 1);
    Windowed result;
    result.samples.resize(last - first);
    result.start = impulse.startTime() + static_cast<double>(first) * impulse.interval();
    const double rise = static_cast<double>(peak - first);
    // The fade-out starts halfway between the peak and the last sample; e.g. peak 100 and last
    // index 300 give fallStart 200 and fall 100, so the weight runs from 1 at 200 to 0 at 300.
    const double fallStart = static_cast<double>(peak) + static_cast<double>(last - 1 - peak) / 2;
    const double fall = static_cast<double>(last - 1) - fallStart;
    for (std::size_t i = first; i < last; ++i) {
        const double at = static_cast<double>(i);
        double weight = 1.0;
        // The `rise > 0` and `fall > 0` tests keep a peak on the window's first or last sample
        // from dividing by zero; such a side is left unfaded.
        if (at < static_cast<double>(peak) && rise > 0) {
            weight = 0.5 - 0.5 * std::cos(pi * (at - static_cast<double>(first)) / rise);
        } else if (at > fallStart && fall > 0) {
            weight = 0.5 + 0.5 * std::cos(pi * (at - fallStart) / fall);
        }
        result.samples[i - first] = samples[i] * weight;
    }
    return result;
}

// The stretch's response at each frequency, evaluated directly from time zero; the phase turns by
// a fixed step a sample, one complex product each.
std::vector<std::complex<double>> transformed(const Windowed& stretch, double interval,
                                              std::span<const double> frequencies) {
    std::vector<std::complex<double>> response;
    response.reserve(frequencies.size());
    for (const double frequency : frequencies) {
        // Each sample turns the phase by this fixed step; starting from the phase at
        // `stretch.start` makes the sum's phase that of time zero.
        const auto step = std::polar(1.0, -2 * pi * frequency * interval);
        auto turn = std::polar(1.0, -2 * pi * frequency * stretch.start);
        std::complex<double> sum = 0;
        for (const double sample : stretch.samples) {
            sum += sample * turn;
            turn *= step;
        }
        response.push_back(sum);
    }
    return response;
}

}  // namespace

ImpulseResponse::Window ImpulseResponse::Window::forLowest(double lowest) {
    // 1 ms before the peak; after it six periods of `lowest`, e.g. 100 Hz gives 60 ms, while 500
    // Hz would give 12 ms and is raised to 20 ms.
    return {0.001, std::max(0.02, 6.0 / lowest)};
}

Measurement ImpulseResponse::of(const Impulse& impulse, const Window& window) {
    auto stretch = windowed(impulse, window);
    const double start = stretch.start;
    // Padded to at least twice its length, for a fine grid of bins.
    const auto size = std::bit_ceil(std::max<std::size_t>(1024, 2 * stretch.samples.size()));
    stretch.samples.resize(size, 0.0);
    const auto& padded = stretch.samples;
    Eigen::FFT<double> fft;
    // For real input only bins 0 to size/2 are produced.
    fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
    std::vector<std::complex<double>> spectrum;
    fft.fwd(spectrum, padded);
    const double rate = impulse.sampleRate();
    const double highest = std::min(rate / 2, Measurement::maxFrequency);
    std::vector<Measurement::Point> points;
    // Bin 0, the DC term, is never kept; bins are rate/size apart, e.g. 48000/2048, about 23.4 Hz.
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
        // The floor keeps log10 finite for a bin of exactly zero.
        const double magnitude = std::max(std::abs(response), 1e-30);
        points.push_back({frequency, 20 * std::log10(magnitude) + impulse.levelOffset(),
                          std::arg(response) * 180 / pi});
    }
    return Measurement::fromPoints(std::move(points));
}

std::vector<std::complex<double>> ImpulseResponse::at(const Impulse& impulse, const Window& window,
                                                      std::span<const double> frequencies) {
    return transformed(windowed(impulse, window), impulse.interval(), frequencies);
}

std::vector<std::complex<double>> ImpulseResponse::around(const Impulse& impulse, double centre,
                                                          double halfWidth,
                                                          std::span<const double> frequencies) {
    const auto& samples = impulse.samples();
    // The centre as a fractional sample index, and the half-width in samples, e.g. 1 ms at 48 kHz
    // is 48.
    const double position = (centre - impulse.startTime()) / impulse.interval();
    const double reach = halfWidth / impulse.interval();
    const double count = static_cast<double>(samples.size());
    // Only samples within `reach` of the centre are taken, clamped to the impulse, so a centre far
    // outside it leaves an empty stretch and all-zero responses.
    const auto first =
        static_cast<std::size_t>(std::clamp(std::ceil(position - reach), 0.0, count));
    const auto last =
        static_cast<std::size_t>(std::clamp(std::floor(position + reach) + 1, 0.0, count));
    Windowed stretch;
    stretch.start = impulse.startTime() + static_cast<double>(first) * impulse.interval();
    for (std::size_t i = first; i < last; ++i) {
        // `from` runs from -1 to 1 across the stretch, so the weight is 1 at the centre and falls
        // to 0 at the edges.
        const double from = (static_cast<double>(i) - position) / reach;
        stretch.samples.push_back(samples[i] * (0.5 + 0.5 * std::cos(pi * from)));
    }
    return transformed(stretch, impulse.interval(), frequencies);
}
