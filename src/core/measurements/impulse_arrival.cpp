#include "core/measurements/impulse_arrival.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>
#include <vector>

#include "core/models/cross_over.h"

namespace {

// A confidence for an impulse with no noise at all.
constexpr double noiselessConfidence = 200;

// Second-order Butterworth slopes either side of the band, applied to the magnitude only.
double bandWeight(double frequency, const ImpulseArrival::Passband& band) {
    if (frequency <= 0) {
        return 0;
    }
    const double below = std::pow(band.low / frequency, 4);
    const double above = std::pow(frequency / band.high, 4);
    return 1.0 / std::sqrt((1 + below) * (1 + above));
}

// The analytic signal of the impulse limited to `band`: its magnitude is the envelope, its real
// part the limited impulse.
std::vector<std::complex<double>> analyticInBand(const Impulse& impulse,
                                                 const ImpulseArrival::Passband& band) {
    const auto& samples = impulse.samples();
    const std::size_t size = std::bit_ceil(std::max<std::size_t>(1024, samples.size()));
    std::vector<std::complex<double>> signal(size);
    std::copy(samples.begin(), samples.end(), signal.begin());
    Eigen::FFT<double> fft;
    std::vector<std::complex<double>> spectrum;
    fft.fwd(spectrum, signal);
    const double rate = impulse.sampleRate();
    for (std::size_t bin = 0; bin < size; ++bin) {
        if (bin > size / 2) {
            spectrum[bin] = 0;
            continue;
        }
        const double frequency = static_cast<double>(bin) * rate / static_cast<double>(size);
        const double doubled = bin == 0 || bin == size / 2 ? 1.0 : 2.0;
        spectrum[bin] *= doubled * bandWeight(frequency, band);
    }
    fft.inv(signal, spectrum);
    signal.resize(samples.size());
    return signal;
}

}  // namespace

ImpulseArrival::Passband ImpulseArrival::passbandOf(const CrossOverModel& crossOver) {
    Passband band;
    if (CrossOver::orderOfSlope(crossOver.highSlope) > 0) {
        band.low = crossOver.highFrequency;
    }
    if (CrossOver::orderOfSlope(crossOver.lowSlope) > 0) {
        band.high = crossOver.lowFrequency;
    }
    return band;
}

ImpulseArrival::Estimate ImpulseArrival::of(const Impulse& impulse, Passband passband) {
    passband.high = std::min(passband.high, impulse.sampleRate() / 2);
    const auto analytic = analyticInBand(impulse, passband);
    std::vector<double> envelope(analytic.size());
    for (std::size_t i = 0; i < analytic.size(); ++i) {
        envelope[i] = std::abs(analytic[i]);
    }
    const auto peak = static_cast<std::size_t>(std::max_element(envelope.begin(), envelope.end()) -
                                               envelope.begin());
    // The parabola through the peak and its neighbours, on the envelope's square (smooth at the
    // top for a band-limited pulse).
    double offset = 0;
    if (peak > 0 && peak + 1 < envelope.size()) {
        const double left = envelope[peak - 1] * envelope[peak - 1];
        const double centre = envelope[peak] * envelope[peak];
        const double right = envelope[peak + 1] * envelope[peak + 1];
        const double curvature = left - 2 * centre + right;
        if (curvature < 0) {
            offset = std::clamp(0.5 * (left - right) / curvature, -0.5, 0.5);
        }
    }
    const std::size_t tail = envelope.size() - envelope.size() / 4;
    double noise = 0;
    for (std::size_t i = tail; i < envelope.size(); ++i) {
        noise += envelope[i] * envelope[i];
    }
    const auto counted = static_cast<double>(envelope.size() - tail);
    noise = counted > 0 ? std::sqrt(noise / counted) : 0;
    Estimate estimate;
    estimate.arrival =
        impulse.startTime() + (static_cast<double>(peak) + offset) * impulse.interval();
    // Silence arrives nowhere: no confidence at all, where a pulse without noise has the most.
    if (envelope[peak] <= 0) {
        estimate.confidence = 0;
    } else {
        estimate.confidence =
            noise > 0 ? std::min(noiselessConfidence, 20 * std::log10(envelope[peak] / noise))
                      : noiselessConfidence;
    }
    estimate.inverted = analytic[peak].real() < 0;
    return estimate;
}
