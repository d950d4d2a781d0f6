/*
 * Turns frames of audio into a spectrum on fractional-octave bands. add transforms each frame,
 * folds its bin powers into a running average and raises each band's peak. average and peak then
 * read the bands laid out by _layBands, each summing a weighted share of bins. Bands must be laid
 * before reset, which sizes the peaks by them.
 */
#include "core/measurements/real_time_analyser.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <cmath>
#include <complex>
#include <limits>

namespace {

// A full-scale sine's mean square.
constexpr double fullScale = 0.5;

double dbOf(double power) {
    // The floor of 1e-30 keeps silence from giving minus infinity; it reads about -297 dB.
    return 10 * std::log10(std::max(power, 1e-30) / fullScale);
}

}  // namespace

RealTimeAnalyser::RealTimeAnalyser(std::size_t length, double sampleRate)
    : _length(length), _rate(sampleRate) {
    _layBands();
    reset();
}

void RealTimeAnalyser::setBandsPerOctave(int bands) {
    _bandsPerOctave = bands;
    _layBands();
    // The averaged bin powers are kept, since they do not depend on the bands; only the peaks
    // start over.
    _peaks.assign(_bands.size(), -std::numeric_limits<double>::infinity());
}

void RealTimeAnalyser::setAveraging(Averaging averaging) {
    _averaging = averaging;
}

// Below the frequency where a band is as wide as a bin, a point per bin; above it, bands centred
// on 1 kHz times powers of 2^(1/b), each taking of every bin the share of the bin's width it
// covers.
void RealTimeAnalyser::_layBands() {
    _bands.clear();
    const double step = _rate / static_cast<double>(_length);
    const double half = std::exp2(0.5 / _bandsPerOctave);
    // The band's width over its centre: for 3 bands an octave, 2^(1/6) - 2^(-1/6) is about 0.23.
    const double relativeWidth = half - 1 / half;
    // At 48 kHz with 65536 samples a bin is 0.73 Hz wide, so third-octave bands grow wider than a
    // bin above about 3.2 Hz.
    const double crossing = step / relativeWidth;
    const std::size_t lastBin = _length / 2 - 1;
    for (std::size_t bin = 1; bin <= lastBin; ++bin) {
        const double frequency = static_cast<double>(bin) * step;
        if (frequency >= crossing || frequency > highest) {
            break;
        }
        if (frequency >= lowest) {
            // Weighted by the band's width in bins, so a bin standing for a band narrower than
            // itself counts for less.
            _bands.push_back({frequency, {{bin, frequency * relativeWidth / step}}});
        }
    }
    const auto first = static_cast<int>(
        std::ceil(std::log2(std::max(crossing, lowest) / 1000) * _bandsPerOctave - 1e-9));
    for (int index = first;; ++index) {
        const double centre = 1000 * std::exp2(static_cast<double>(index) / _bandsPerOctave);
        if (centre > highest) {
            break;
        }
        Band band{centre, {}};
        const double low = centre / half;
        const double high = centre * half;
        const auto from = static_cast<std::size_t>(std::max(1.0, std::floor(low / step - 0.5)));
        const auto to = std::min(lastBin, static_cast<std::size_t>(std::ceil(high / step + 0.5)));
        for (std::size_t bin = from; bin <= to; ++bin) {
            const double binLow = (static_cast<double>(bin) - 0.5) * step;
            // Bin `bin` spans from (bin - 0.5)·step to (bin + 0.5)·step; a bin wholly in the band
            // has share 1, and one half in it has share 0.5.
            const double covered = std::min(high, binLow + step) - std::max(low, binLow);
            if (covered > 0) {
                band.shares.push_back({bin, covered / step});
            }
        }
        _bands.push_back(std::move(band));
    }
}

void RealTimeAnalyser::reset() {
    _average.assign(_length / 2 + 1, 0.0);
    _peaks.assign(_bands.size(), -std::numeric_limits<double>::infinity());
    _frames = 0;
}

double RealTimeAnalyser::_powerOf(const Band& band, const std::vector<double>& powers) const {
    double power = 0;
    for (const auto& share : band.shares) {
        power += powers[share.bin] * share.weight;
    }
    return power;
}

void RealTimeAnalyser::add(std::span<const double> frame) {
    if (frame.size() != _length) {
        // A frame of any other length is ignored.
        return;
    }
    Eigen::FFT<double> fft;
    fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
    const std::vector<double> samples(frame.begin(), frame.end());
    std::vector<std::complex<double>> spectrum;
    fft.fwd(spectrum, samples);
    // Scaled so that a full-scale sine of amplitude 1, whose bin has magnitude N/2, gives power
    // 0.5 and so 0 dB.
    const double scale = 2.0 / (static_cast<double>(_length) * static_cast<double>(_length));
    std::vector<double> powers(spectrum.size());
    for (std::size_t bin = 0; bin < spectrum.size(); ++bin) {
        powers[bin] = std::norm(spectrum[bin]) * scale;
    }
    ++_frames;
    // Until stopped, 1/n over n frames gives the plain mean; otherwise the mean is plain until
    // exponentialFrames frames, after which each new frame weighs a fixed 1/exponentialFrames.
    const double keep = _averaging == Averaging::untilStopped
                            ? 1.0 / static_cast<double>(_frames)
                            : std::max(1.0 / exponentialFrames, 1.0 / static_cast<double>(_frames));
    for (std::size_t bin = 0; bin < powers.size(); ++bin) {
        _average[bin] += (powers[bin] - _average[bin]) * keep;
    }
    for (std::size_t band = 0; band < _bands.size(); ++band) {
        // Peaks come from each frame's own powers, not from the average.
        _peaks[band] = std::max(_peaks[band], dbOf(_powerOf(_bands[band], powers)));
    }
}

std::vector<RealTimeAnalyser::Point> RealTimeAnalyser::average() const {
    std::vector<Point> points;
    points.reserve(_bands.size());
    for (const auto& band : _bands) {
        points.push_back({band.frequency, dbOf(_powerOf(band, _average))});
    }
    return points;
}

std::vector<RealTimeAnalyser::Point> RealTimeAnalyser::peak() const {
    std::vector<Point> points;
    points.reserve(_bands.size());
    for (std::size_t band = 0; band < _bands.size(); ++band) {
        points.push_back({_bands[band].frequency, _peaks[band]});
    }
    return points;
}
