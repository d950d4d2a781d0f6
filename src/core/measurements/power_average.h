#pragma once

#include <span>
#include <vector>

// Levels in dB averaged as powers: what several positions of one measured output hear together.
class PowerAverage {
public:
    PowerAverage() = delete;

    // The average of the levels that are not NaN; NaN when none is.
    static double of(std::span<const double> levels);
    // Point by point over positions of the same length; none without a position.
    static std::vector<double> ofEach(const std::vector<std::span<const double>>& positions);
};
