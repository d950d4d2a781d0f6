#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

// An impulse response measured at one output: samples at a fixed interval, sample i at
// `startTime() + i * interval()` seconds from the measurement's time zero, and the level the
// samples stand for.
class Impulse {
public:
    // At most ten seconds at 192 kHz: more is not an impulse of a car.
    static constexpr std::size_t maxSamples = 1920000;
    static constexpr double minInterval = 1e-6;
    static constexpr double maxInterval = 1e-2;

    Impulse(std::vector<double> samples, double interval, double startTime, double levelOffset);

    // The file at `path`: a WAV file by its extension ".wav" (any case), whose time zero is at
    // sample `timeZero`; anything else as a measurement program's text export. None, with the
    // reason in `error` (naming the line of the text or the file), when it does not read.
    static std::optional<Impulse> read(const std::string& path, std::size_t timeZero,
                                       std::string& error);
    // The same from the bytes already read from `path`.
    static std::optional<Impulse> fromFile(const std::string& path,
                                           std::span<const std::uint8_t> bytes,
                                           std::size_t timeZero, std::string& error);

    // Whether the file at `path` holding `bytes` is an impulse rather than a frequency response:
    // a WAV file, or text with the export's sample interval line.
    static bool isImpulse(const std::string& path, std::span<const std::uint8_t> bytes);

    const std::vector<double>& samples() const { return _samples; }
    double interval() const { return _interval; }
    double sampleRate() const { return 1.0 / _interval; }
    double startTime() const { return _startTime; }
    // Added to the level of every frequency of the response, in dB.
    double levelOffset() const { return _levelOffset; }

private:
    std::vector<double> _samples;
    double _interval;
    double _startTime;
    double _levelOffset;
};
