#pragma once

#include <cmath>

#include "core/base/value_limits.h"

// The ways the controllers and the boxes turn a real value into a stored or shown one.

// Nearest integer, halves away from zero, on the double as it stands (1.005 x 100 is just below
// 100.5 and gives 100).
inline int roundHalfAway(double value, Limits limits) {
    return static_cast<int>(std::round(heldWithin(value, limits)));
}

// The integer part, cut toward zero (-3.456 x 100 gives -345).
inline int truncateTowardZero(double value, Limits limits) {
    return static_cast<int>(std::trunc(heldWithin(value, limits)));
}

// Gains and volumes move in quarter-dB steps.
inline constexpr double quarterDb = 0.25;

// The nearest multiple of `step`, halves away from zero.
inline double roundToStep(double value, double step) {
    return std::round(value / step) * step;
}
