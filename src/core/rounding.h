#pragma once

#include <cmath>

// The two ways the controllers turn a real value from a screen into a stored integer.

// Nearest integer, halves away from zero, on the double as it stands (1.005 x 100 is just below
// 100.5 and gives 100).
inline int roundHalfAway(double value) {
    return static_cast<int>(std::round(value));
}

// The integer part, cut toward zero (-3.456 x 100 gives -345).
inline int truncateTowardZero(double value) {
    return static_cast<int>(std::trunc(value));
}
