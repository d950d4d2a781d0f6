#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "core/measurements/impulse.h"

// An exponential sine sweep and the impulse response of what it was played through. The sweep
// spends the same time on every octave, from half the lowest frequency wanted to twice the
// highest (short of the Nyquist frequency), its ends faded, after a second of silence. The
// recording is divided by the sweep in the frequency domain; the harmonics a driver adds to the
// sweep land ahead of the impulse, each order a fixed time earlier, and the window kept starts
// after the second harmonic's and before the impulse.
class SineSweep {
public:
    static constexpr double silenceBefore = 1.0;  // seconds

    // Sweeps for `lowest` to `highest` Hz over `seconds` at `sampleRate`, peaking at `amplitude`
    // (1 is full scale).
    SineSweep(double lowest, double highest, double seconds, double sampleRate,
              double amplitude = 0.5);

    double startFrequency() const { return _start; }
    double endFrequency() const { return _end; }
    double sampleRate() const { return _rate; }
    // The silence, then the sweep.
    const std::vector<double>& played() const { return _played; }
    // How long before the impulse the harmonic of `order` (2, 3, ...) lands, in seconds.
    double harmonicLead(int order) const;

    // The impulse response of whatever turned `played()` into `recorded`, the two started
    // together, time zero where they started: from a little before it (short of the second
    // harmonic) to `length` seconds after it, as far as the recording reaches past the sweep.
    Impulse impulseOf(std::span<const double> recorded, double length = 1.0) const;
    // The same, its time zero where `loopback` arrived: the sweep fed straight back to a second
    // input, recorded with the first. The latencies of playing and recording drop out.
    Impulse impulseOf(std::span<const double> recorded, std::span<const double> loopback,
                      double length = 1.0) const;

private:
    std::vector<double> _response(std::span<const double> recorded) const;
    // Samples kept before the impulse, short of the second harmonic.
    std::ptrdiff_t _lead() const;
    Impulse _cut(const std::vector<double>& response, std::ptrdiff_t first, std::ptrdiff_t last,
                 double zero) const;

    double _start;
    double _end;
    double _seconds;
    double _rate;
    std::vector<double> _played;
};
