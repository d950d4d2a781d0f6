#pragma once

#include <cstddef>
#include <span>
#include <vector>

// How far a predicted response is from its target, as one figure in dB: the RMS over a range,
// on a logarithmic grid of 48 points per octave, of S(predicted) - target - c, where S is a
// 1/6-octave power smoothing and c the mean of that difference over the range. The level is
// free because the output's volume sets it.
class TargetError {
public:
    static constexpr int pointsPerOctave = 48;
    // Points either side of a point in its smoothing window: 1/12 octave each way.
    static constexpr std::size_t smoothingReach = 4;

    // The grid runs `smoothingReach` points beyond each end of the range, for the smoothing of
    // the range's first and last points; [first, last) is the range itself.
    struct Grid {
        std::vector<double> frequencies;
        std::size_t first = 0;
        std::size_t last = 0;

        std::size_t size() const { return frequencies.size(); }
        std::size_t rangeSize() const { return last - first; }
    };

    // From `from` up to `to` Hz (both within the range); empty when `to` is not above `from`.
    static Grid grid(double from, double to);
    // The power average of each point's window, for the points of the range; NaN levels are left
    // out of a window. The points outside the range are their own levels.
    static std::vector<double> smoothed(const Grid& grid, std::span<const double> levels);
    // The same from powers (10^(dB / 10)), NaN for a point not measured.
    static std::vector<double> smoothedPowers(const Grid& grid, std::span<const double> powers);
    // The figure for `predicted` and `target` on `grid`; the points where `predicted` or the
    // target is NaN are left out.
    static double of(const Grid& grid, std::span<const double> predicted,
                     std::span<const double> target);
    // The same from the predicted powers.
    static double ofPowers(const Grid& grid, std::span<const double> powers,
                           std::span<const double> target);
    // The same from the predicted response already smoothed.
    static double ofSmoothed(const Grid& grid, std::span<const double> smoothed,
                             std::span<const double> target);
    // The mean of `levels` over the range, NaN left out.
    static double rangeMean(const Grid& grid, std::span<const double> levels);
};
