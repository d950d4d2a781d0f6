#pragma once

// The point of the EQ curve's grid nearest a frequency, for the tests that read a curve there.
#include <cmath>
#include <cstddef>

#include "core/response/eq_response.h"

inline std::size_t gridIndexNear(double hertz) {
    const auto& grid = EqResponse::FREQS();
    std::size_t best = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (std::abs(std::log(grid[i].real() / hertz)) <
            std::abs(std::log(grid[best].real() / hertz))) {
            best = i;
        }
    }
    return best;
}
