#pragma once

#include <algorithm>
#include <cmath>

// The integers a stored value may take. Every real value is held within them before it becomes
// an integer: a value beyond a limit is that limit, since converting a double that an int cannot
// hold (3e9, 1e20, infinity) is undefined, and a value that is not a number is the lower limit.
struct Limits {
    double low;
    double high;
};

inline double heldWithin(double value, Limits limits) {
    return std::isnan(value) ? limits.low : std::clamp(value, limits.low, limits.high);
}

// The same for a whole value, with whole limits.
inline int heldWithin(int value, Limits limits) {
    return std::clamp(value, static_cast<int>(limits.low), static_cast<int>(limits.high));
}
