#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

#include "core/measurements/impulse.h"
#include "core/measurements/sine_sweep.h"

// A sweep timed by an acoustic reference instead of a loopback: a short chirp played by a
// reference output before and after the sweep, which the output measured plays alone. Where the
// first chirp is heard is the take's time zero, so that the arrivals of takes compare as they
// would with a loopback (each against the reference's own way to the microphone); how far apart
// the two chirps are heard, against how far apart they were played, is the ratio of the
// microphone's clock to the output's, by which the recording is resampled before the sweep is
// taken out of it.
class AcousticReference {
public:
    static constexpr double leadSeconds = 0.5;
    static constexpr double chirpSeconds = 0.1;
    // Between a chirp and the sweep, for the processor to change outputs and the room to fall
    // silent.
    static constexpr double gapSeconds = 1.0;
    static constexpr double chirpLowest = 300;    // Hz
    static constexpr double chirpHighest = 8000;  // Hz
    // Clocks further apart than this are no drift but a wrong recording.
    static constexpr double largestDrift = 1e-3;

    explicit AcousticReference(SineSweep sweep);

    const SineSweep& sweep() const { return _sweep; }
    // Silence, the chirp, a gap, the sweep with its own silence, a gap, the chirp.
    const std::vector<double>& played() const { return _played; }
    // When the output measured takes over from the reference, and when the reference takes over
    // again, in seconds of `played()`: within the gaps, clear of what they separate.
    double measuredFrom() const;
    double referenceFrom() const;

    enum class Problem {
        none,
        // The recording ends before the first chirp could be heard.
        tooShort,
        // It ends before the second.
        secondMissing,
        // The two were heard further apart than drift explains.
        clocksApart,
    };
    struct Result {
        std::optional<Impulse> impulse;
        // The microphone's clock against the output's.
        double clockRatio = 1;
        Problem problem = Problem::none;
    };
    // The impulse of the output measured in `recorded` (started with `played()`), `length`
    // seconds of it after its time zero; or why there is none.
    Result impulseOf(std::span<const double> recorded, double length = 1.0) const;

    // `count` samples of `from` taken every `step` samples from position `first`, between the
    // samples by a windowed sinc: a fractional delay and a ratio of clocks close to one, kept
    // flat to the top of the band.
    static std::vector<double> resampled(std::span<const double> from, double first, double step,
                                         std::size_t count);

private:
    std::size_t _samples(double seconds) const;
    std::size_t _chirpAt(int which) const;

    SineSweep _sweep;
    std::vector<double> _chirp;
    std::vector<double> _played;
    std::size_t _sweepAt;
};
