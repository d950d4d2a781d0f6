/*
 * Scores a predicted response against a target on a logarithmic grid. grid() sets the indexes
 * [first, last) that the smoothing, rangeMean and ofSmoothed all walk. It pads the grid by
 * smoothingReach points each side, so windows at the range ends read real neighbours. of and
 * ofPowers smooth first, then hand on to ofSmoothed, which returns the standard deviation of
 * smoothed minus target.
 */
#include "core/measurements/target_error.h"

#include <cmath>
#include <limits>

TargetError::Grid TargetError::grid(double from, double to) {
    Grid grid;
    // The negated comparisons also reject NaN bounds.
    if (!(to > from) || !(from > 0)) {
        return grid;
    }
    // The epsilon keeps an exact endpoint: 100 to 200 Hz gives floor(48 + 1e-9) + 1 = 49 points,
    // the last at 200 Hz.
    const auto inRange =
        static_cast<std::size_t>(std::floor(std::log2(to / from) * pointsPerOctave + 1e-9) + 1);
    const std::size_t total = inRange + 2 * smoothingReach;
    grid.frequencies.reserve(total);
    for (std::size_t k = 0; k < total; ++k) {
        // A negative step is padding: k = 0 lies 4 points, 1/12 octave, below `from`.
        const double step = static_cast<double>(k) - static_cast<double>(smoothingReach);
        grid.frequencies.push_back(from * std::exp2(step / pointsPerOctave));
    }
    grid.first = smoothingReach;
    grid.last = smoothingReach + inRange;
    return grid;
}

std::vector<double> TargetError::smoothed(const Grid& grid, std::span<const double> levels) {
    std::vector<double> powers(levels.size());
    for (std::size_t i = 0; i < levels.size(); ++i) {
        powers[i] = std::pow(10.0, levels[i] / 10.0);
    }
    return smoothedPowers(grid, powers);
}

std::vector<double> TargetError::smoothedPowers(const Grid& grid, std::span<const double> powers) {
    std::vector<double> result(powers.size());
    for (std::size_t i = 0; i < powers.size(); ++i) {
        if (i < grid.first || i >= grid.last) {
            result[i] = 10.0 * std::log10(powers[i]);
        }
    }
    for (std::size_t i = grid.first; i < grid.last; ++i) {
        double power = 0;
        int count = 0;
        // i - smoothingReach cannot wrap, because first equals smoothingReach; powers must be as
        // long as the grid.
        for (std::size_t k = i - smoothingReach; k <= i + smoothingReach; ++k) {
            if (!std::isnan(powers[k])) {
                power += powers[k];
                ++count;
            }
        }
        // The window is averaged in power: levels of 0 and 10 dB (powers 1 and 10) give 5.5, about
        // 7.4 dB rather than 5.
        result[i] = count == 0 ? std::numeric_limits<double>::quiet_NaN()
                               : 10.0 * std::log10(power / count);
    }
    return result;
}

double TargetError::rangeMean(const Grid& grid, std::span<const double> levels) {
    double sum = 0;
    int count = 0;
    for (std::size_t i = grid.first; i < grid.last; ++i) {
        if (!std::isnan(levels[i])) {
            sum += levels[i];
            ++count;
        }
    }
    return count == 0 ? 0 : sum / count;
}

double TargetError::of(const Grid& grid, std::span<const double> predicted,
                       std::span<const double> target) {
    return ofSmoothed(grid, smoothed(grid, predicted), target);
}

double TargetError::ofPowers(const Grid& grid, std::span<const double> powers,
                             std::span<const double> target) {
    return ofSmoothed(grid, smoothedPowers(grid, powers), target);
}

double TargetError::ofSmoothed(const Grid& grid, std::span<const double> smooth,
                               std::span<const double> target) {
    std::vector<double> difference;
    difference.reserve(grid.rangeSize());
    for (std::size_t i = grid.first; i < grid.last; ++i) {
        if (!std::isnan(smooth[i] - target[i])) {
            difference.push_back(smooth[i] - target[i]);
        }
    }
    if (difference.empty()) {
        // With no usable point the error is 0 rather than NaN.
        return 0;
    }
    double sum = 0;
    for (const double d : difference) {
        sum += d;
    }
    const double mean = sum / static_cast<double>(difference.size());
    double squares = 0;
    for (const double d : difference) {
        squares += (d - mean) * (d - mean);
    }
    // Taking off the mean leaves any level offset free: differences of 2 and 4 dB give a mean of 3
    // and a result of 1 dB.
    return std::sqrt(squares / static_cast<double>(difference.size()));
}
