/*
 * Reads a microphone's calibration file and takes its response out of levels and impulses. parse
 * pulls an optional sensitivity from a quoted first line, then hands the rest to
 * Measurement::parse. at looks the curve up with every frequency held within its range. correct
 * and corrected both use at: the first subtracts dB from levels, the second scales an impulse's
 * spectrum.
 */
#include "core/measurements/mic_calibration.h"

#include <unsupported/Eigen/FFT>

#include <algorithm>
#include <bit>
#include <cctype>
#include <cmath>
#include <complex>

#include "core/base/decimal_text.h"
#include "core/files/config.h"

namespace {

// The value after "Sens Factor =" on a quoted first line, before its "dB"; none when the line
// does not say it.
std::optional<double> sensitivityIn(std::string_view line) {
    // Lowercased so that "Sens Factor", "SENS FACTOR", "dB" and "DB" all match.
    std::string lower(line);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    const auto name = lower.find("sens factor");
    if (name == std::string::npos) {
        return std::nullopt;
    }
    const auto equals = lower.find('=', name);
    const auto unit = lower.find("db", equals);
    if (equals == std::string::npos || unit == std::string::npos) {
        return std::nullopt;
    }
    auto number = std::string_view(lower).substr(equals + 1, unit - equals - 1);
    while (!number.empty() && number.front() == ' ') {
        number.remove_prefix(1);
    }
    while (!number.empty() && number.back() == ' ') {
        number.remove_suffix(1);
    }
    // "-.7", "+1.2" and ".7" as the makers write them.
    std::string digits;
    // A minus sign is kept, a plus dropped and a bare leading point given a zero, so "-.7" reaches
    // decimalOf as "-0.7".
    if (!number.empty() && (number.front() == '-' || number.front() == '+')) {
        if (number.front() == '-') {
            digits += '-';
        }
        number.remove_prefix(1);
    }
    if (!number.empty() && number.front() == '.') {
        digits += '0';
    }
    digits += number;
    return decimalOf(digits);
}

}  // namespace

MicCalibration::MicCalibration(Measurement curve, std::optional<double> sensitivity)
    : _curve(std::move(curve)), _sensitivity(sensitivity) {}

// The quoted line becomes a note, so that the lines keep their numbers in a message.
std::optional<MicCalibration> MicCalibration::parse(std::string_view text, std::string& error) {
    std::string body(text);
    std::optional<double> sensitivity;
    const auto first = body.find_first_not_of(" \t\r\n");
    if (first != std::string::npos && body[first] == '"') {
        // A quoted line with no newline after it runs to the end of the text.
        const auto end = std::min(body.find('\n', first), body.size());
        sensitivity = sensitivityIn(std::string_view(body).substr(first, end - first));
        // The quote is replaced even when the line names no sensitivity, so any quoted first line
        // is skipped as a note.
        body[first] = '*';
    }
    auto curve = Measurement::parse(body, error);
    if (!curve) {
        return std::nullopt;
    }
    return MicCalibration(std::move(*curve), sensitivity);
}

std::optional<MicCalibration> MicCalibration::read(const std::string& path, std::string& error) {
    const auto bytes = Config::readFile(path, error);
    if (!bytes) {
        return std::nullopt;
    }
    auto calibration =
        parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), error);
    if (!calibration) {
        error = path + ": " + error;
    }
    return calibration;
}

std::vector<double> MicCalibration::at(std::span<const double> frequencies) const {
    const auto& points = _curve.points();
    std::vector<double> inside(frequencies.begin(), frequencies.end());
    for (auto& frequency : inside) {
        // Measurement::parse refuses a curve without points, so front and back exist; holding each
        // frequency in range keeps levelsAt from giving NaN.
        frequency = std::clamp(frequency, points.front().frequency, points.back().frequency);
    }
    return _curve.levelsAt(inside);
}

void MicCalibration::correct(std::span<const double> frequencies, std::span<double> levels) const {
    const auto response = at(frequencies);
    // Only as many levels as both the levels and the response cover are changed.
    for (std::size_t i = 0; i < levels.size() && i < response.size(); ++i) {
        levels[i] -= response[i];
    }
}

// Padded to twice its length, so that what the correction spreads does not wrap onto the start.
Impulse MicCalibration::corrected(const Impulse& impulse) const {
    // Twice the length, rounded up to a power of two: an impulse of 3000 samples is padded to
    // 8192.
    const auto size = std::bit_ceil(std::max<std::size_t>(2, 2 * impulse.samples().size()));
    std::vector<double> padded(size, 0.0);
    std::copy(impulse.samples().begin(), impulse.samples().end(), padded.begin());
    Eigen::FFT<double> fft;
    fft.SetFlag(Eigen::FFT<double>::HalfSpectrum);
    std::vector<std::complex<double>> spectrum;
    fft.fwd(spectrum, padded);
    std::vector<double> frequencies(spectrum.size());
    for (std::size_t bin = 0; bin < spectrum.size(); ++bin) {
        frequencies[bin] =
            std::max(static_cast<double>(bin) * impulse.sampleRate() / static_cast<double>(size),
                     Measurement::minFrequency);
    }
    const auto response = at(frequencies);
    for (std::size_t bin = 0; bin < spectrum.size(); ++bin) {
        // A real factor keeps each bin's phase: where the microphone reads 6 dB high, the bin is
        // scaled by 10^(-6/20), about 0.5.
        spectrum[bin] *= std::pow(10.0, -response[bin] / 20);
    }
    std::vector<double> samples;
    fft.inv(samples, spectrum, size);
    // The padding is dropped, so the result has the impulse's length and timing.
    samples.resize(impulse.samples().size());
    return Impulse(std::move(samples), impulse.interval(), impulse.startTime(),
                   impulse.levelOffset());
}
