/*
 * Averages dB levels as powers, leaving NaN out: 3 dB and 3 dB average to 3 dB, while 0 dB and -20
 * dB give 10·log10(0.505), about -3 dB.
 */
#include "core/measurements/power_average.h"

#include <cmath>
#include <limits>

double PowerAverage::of(std::span<const double> levels) {
    double power = 0;
    int count = 0;
    for (const double level : levels) {
        if (!std::isnan(level)) {
            power += std::pow(10.0, level / 10.0);
            ++count;
        }
    }
    return count == 0 ? std::numeric_limits<double>::quiet_NaN() : 10.0 * std::log10(power / count);
}

std::vector<double> PowerAverage::ofEach(const std::vector<std::span<const double>>& positions) {
    if (positions.empty()) {
        return {};
    }
    // Every position is read at the indices of the first, so each must be at least as long as the
    // first.
    std::vector<double> average(positions.front().size());
    std::vector<double> levels(positions.size());
    for (std::size_t i = 0; i < average.size(); ++i) {
        for (std::size_t p = 0; p < positions.size(); ++p) {
            levels[p] = positions[p][i];
        }
        average[i] = of(levels);
    }
    return average;
}
