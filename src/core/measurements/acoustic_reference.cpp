/*
 * Builds the signal to play: silence, a chirp, a gap, the sweep, a gap, and the chirp again.
 * `impulseOf` correlates a recording with the chirp through an FFT and locates both chirps to a
 * fraction of a sample. From their spacing it derives the ratio of the two clocks. It resamples
 * the recording onto the output's clock with a windowed sinc and passes the aligned stretch to the
 * sweep's own `impulseOf`. `_chirpAt(1)` depends on `_sweepAt`, so the constructor sets `_sweepAt`
 * first.
 */
#include "core/measurements/acoustic_reference.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <bit>
#include <cmath>
#include <complex>

#include "core/response/filters.h"

namespace {

constexpr double pi = filters::pi;
// Samples either side of the one interpolated, and how long the chirp's ends fade.
constexpr int sincHalfWidth = 24;
// Each end of the chirp rises or falls over this time with a raised cosine.
constexpr double chirpFade = 0.005;  // seconds
// Where the second chirp is looked for, either side of where the first one says it lies.
constexpr double secondChirpReach = 0.3;  // seconds
// The first chirp is looked for up to this long into the sweep's silence.
constexpr double firstChirpLatest = 0.9;  // seconds

// An exponential chirp, its ends faded.
std::vector<double> chirpOf(double rate, double amplitude) {
    // For example, 0.1 s at 48000 Hz gives 4800 samples.
    const auto count =
        static_cast<std::size_t>(std::lround(AcousticReference::chirpSeconds * rate));
    const double seconds = AcousticReference::chirpSeconds;
    const double growth =
        std::log(AcousticReference::chirpHighest / AcousticReference::chirpLowest);
    std::vector<double> chirp(count);
    for (std::size_t n = 0; n < count; ++n) {
        const double t = static_cast<double>(n) / rate;
        // The instantaneous frequency is `chirpLowest` · exp(t · growth / seconds). Since growth =
        // ln(8000/300), it runs from 300 Hz at t = 0 to 8000 Hz at t = `chirpSeconds`; the phase
        // is its integral.
        const double phase = 2 * pi * AcousticReference::chirpLowest * seconds / growth *
                             (std::exp(t * growth / seconds) - 1);
        const double edge = std::min(t, seconds - t);
        // The fade is 0 at each end and reaches 1 at 0.005 s in.
        const double fade = edge < chirpFade ? 0.5 - 0.5 * std::cos(pi * edge / chirpFade) : 1.0;
        chirp[n] = amplitude * fade * std::sin(phase);
    }
    return chirp;
}

// How well each stretch of `recorded` matches `chirp`, starting at each sample.
std::vector<double> matchOf(std::span<const double> recorded, const std::vector<double>& chirp) {
    // Padding to at least the sum of the lengths keeps the circular correlation from wrapping for
    // any start inside the recording. For example, 100000 + 4800 samples pads to 131072.
    const auto size = std::bit_ceil(recorded.size() + chirp.size());
    std::vector<double> heard(size, 0.0);
    std::copy(recorded.begin(), recorded.end(), heard.begin());
    std::vector<double> pattern(size, 0.0);
    std::copy(chirp.begin(), chirp.end(), pattern.begin());
    Eigen::FFT<double> fft;
    fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
    std::vector<std::complex<double>> heardSpectrum;
    std::vector<std::complex<double>> patternSpectrum;
    fft.fwd(heardSpectrum, heard);
    fft.fwd(patternSpectrum, pattern);
    for (std::size_t i = 0; i < heardSpectrum.size(); ++i) {
        // Multiplying by the conjugate gives a correlation rather than a convolution. `match[k]`
        // scores the chirp starting at sample k.
        heardSpectrum[i] *= std::conj(patternSpectrum[i]);
    }
    std::vector<double> match;
    fft.inv(match, heardSpectrum);
    // Only starts within the recording are kept; the negative lags at the far end are dropped.
    match.resize(recorded.size());
    return match;
}

// Where in [first, last) the match is strongest, between samples.
std::optional<double> peakOf(const std::vector<double>& match, std::ptrdiff_t first,
                             std::ptrdiff_t last) {
    // The bounds keep one sample on each side of any peak, for the fit below.
    first = std::max<std::ptrdiff_t>(first, 1);
    last = std::min<std::ptrdiff_t>(last, static_cast<std::ptrdiff_t>(match.size()) - 1);
    if (first >= last) {
        return std::nullopt;
    }
    // Peaks are compared by magnitude, so an inverted chirp is still found.
    const auto at = std::max_element(match.begin() + first, match.begin() + last,
                                     [](double a, double b) { return std::abs(a) < std::abs(b); }) -
                    match.begin();
    const double before = std::abs(match[static_cast<std::size_t>(at - 1)]);
    const double peak = std::abs(match[static_cast<std::size_t>(at)]);
    const double after = std::abs(match[static_cast<std::size_t>(at + 1)]);
    const double curve = before - 2 * peak + after;
    // This is the vertex of a parabola through the three points, used only when they curve
    // downward. For example, values 0.5, 1, 0.7 give curve −0.8 and offset +0.125, towards the
    // larger neighbour.
    const double offset = curve < 0 ? 0.5 * (before - after) / curve : 0;
    return static_cast<double>(at) + offset;
}

}  // namespace

AcousticReference::AcousticReference(SineSweep sweep)
    : _sweep(std::move(sweep)), _chirp(chirpOf(_sweep.sampleRate(), 0.5)) {
    // `_sweepAt` must be set here, before `_chirpAt(1)` is called, because the second chirp's
    // position is computed from it.
    _sweepAt = _chirpAt(0) + _chirp.size() + _samples(gapSeconds);
    const auto end = _chirpAt(1) + _chirp.size();
    // The buffer ends where the second chirp ends. Everything not copied in stays silent.
    _played.assign(end, 0.0);
    std::copy(_chirp.begin(), _chirp.end(),
              _played.begin() + static_cast<std::ptrdiff_t>(_chirpAt(0)));
    const auto& swept = _sweep.played();
    std::copy(swept.begin(), swept.end(), _played.begin() + static_cast<std::ptrdiff_t>(_sweepAt));
    std::copy(_chirp.begin(), _chirp.end(),
              _played.begin() + static_cast<std::ptrdiff_t>(_chirpAt(1)));
}

// Times round to the nearest sample.
std::size_t AcousticReference::_samples(double seconds) const {
    return static_cast<std::size_t>(std::lround(seconds * _sweep.sampleRate()));
}

std::size_t AcousticReference::_chirpAt(int which) const {
    if (which == 0) {
        return _samples(leadSeconds);
    }
    // `_sweep.played()` includes the sweep's own silence, so the second gap starts after that
    // silence.
    return _sweepAt + _sweep.played().size() + _samples(gapSeconds);
}

double AcousticReference::measuredFrom() const {
    // With the constants above: 0.5 + 0.1 + 0.3 = 0.9 s, which is 0.3 s into the first gap.
    return leadSeconds + chirpSeconds + 0.3 * gapSeconds;
}

double AcousticReference::referenceFrom() const {
    return static_cast<double>(_sweepAt + _sweep.played().size()) / _sweep.sampleRate() +
           0.5 * gapSeconds;
}

AcousticReference::Result AcousticReference::impulseOf(std::span<const double> recorded,
                                                       double length) const {
    Result result;
    const auto match = matchOf(recorded, _chirp);
    const auto firstLatest = static_cast<std::ptrdiff_t>(_sweepAt + _samples(firstChirpLatest));
    const auto first = peakOf(match, 0, firstLatest);
    if (!first) {
        result.problem = Problem::tooShort;
        return result;
    }
    const double played1 = static_cast<double>(_chirpAt(0));
    const double played2 = static_cast<double>(_chirpAt(1));
    // The second chirp should be heard one played spacing after the first. It is searched for 0.3
    // s either side of that point.
    const double expected = *first + (played2 - played1);
    const auto reach = static_cast<double>(_samples(secondChirpReach));
    const auto second = peakOf(match, static_cast<std::ptrdiff_t>(expected - reach),
                               static_cast<std::ptrdiff_t>(expected + reach));
    if (!second) {
        result.problem = Problem::secondMissing;
        return result;
    }
    // The ratio is recorded samples per played sample. For example, a played spacing of 480000
    // heard as 480024 gives 1.00005.
    result.clockRatio = (*second - *first) / (played2 - played1);
    if (std::abs(result.clockRatio - 1) > largestDrift) {
        result.problem = Problem::clocksApart;
        return result;
    }
    // The recording on the output's clock, the first chirp heard where it was played; up to
    // shortly before the second chirp, which would otherwise lie in the sweep's tail.
    const auto count = static_cast<std::size_t>(played2) - _sweepAt - _samples(0.05);
    // The sweep's distance from the first chirp, scaled into recorded samples, added to where the
    // first chirp was heard.
    const double start = *first + (static_cast<double>(_sweepAt) - played1) * result.clockRatio;
    const auto aligned = resampled(recorded, start, result.clockRatio, count);
    result.impulse = _sweep.impulseOf(aligned, length);
    return result;
}

std::vector<double> AcousticReference::resampled(std::span<const double> from, double first,
                                                 double step, std::size_t count) {
    std::vector<double> samples(count, 0.0);
    const auto size = static_cast<std::ptrdiff_t>(from.size());
    for (std::size_t n = 0; n < count; ++n) {
        // The position is measured in samples of `from`, advancing by `step` per output sample.
        const double position = first + static_cast<double>(n) * step;
        const auto centre = static_cast<std::ptrdiff_t>(std::floor(position));
        const double fraction = position - static_cast<double>(centre);
        double sum = 0;
        // The taps run from k = −23 to 24: 48 samples around the floor of the position.
        for (int k = -sincHalfWidth + 1; k <= sincHalfWidth; ++k) {
            const auto index = centre + k;
            // Samples before or beyond the recording count as silence.
            if (index < 0 || index >= size) {
                continue;
            }
            const double x = static_cast<double>(k) - fraction;
            const double sinc = x == 0 ? 1.0 : std::sin(pi * x) / (pi * x);
            // A Blackman window over the taps.
            const double w = 0.5 + 0.5 * x / sincHalfWidth;
            const double window =
                w <= 0 || w >= 1 ? 0.0
                                 : 0.42 - 0.5 * std::cos(2 * pi * w) + 0.08 * std::cos(4 * pi * w);
            sum += from[static_cast<std::size_t>(index)] * sinc * window;
        }
        samples[n] = sum;
    }
    return samples;
}
