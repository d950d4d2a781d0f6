#pragma once

#include <array>
#include <string_view>

#include "core/complex_array.h"
#include "core/filters.h"

// The gain curve of the channel the EQ page shows: 36 peaking bands and the two crossovers on a
// fixed grid of 1024 frequencies from 20 Hz to 20 kHz. One instance per process.
//
// The curve needs only |H|, and the grid never changes, so each filter is kept as |H|^2 on the
// grid, evaluated from its coefficients with the powers of e^-iw computed once; a drag step then
// costs one section's evaluation, the product of the 38 filters and one logarithm per point.
class EqResponse {
public:
    EqResponse() = delete;

    static constexpr std::size_t gridSize = filters::gridSize;
    static constexpr std::size_t bandFilters = 36;
    static constexpr std::size_t highPassFilter = 36;
    static constexpr std::size_t lowPassFilter = 37;
    static constexpr std::size_t filterCount = 38;

    struct FrequencyGain {
        double frequency;  // Hz
        double gain;       // dB
    };
    using Curve = std::array<FrequencyGain, gridSize>;

    // The grid in radians per sample at 176400 Hz, and in Hz.
    static const ComplexArray& W();
    static const ComplexArray& FREQS();
    // The curve: flat until the first `initFilters`.
    static const Curve& freqGainPairs();

    // |H|^2 of one of the 38 filters on the grid (bands 0 to 35, then high-pass, low-pass).
    static const std::array<double, gridSize>& magnitudeSquared(std::size_t filter);

    static void changePeekFilter(int band, int frequency, double gain, double q);
    // `kind` "high" sets the high-pass filter, anything else the low-pass filter.
    static void changePassFilter(std::string_view kind, int order, int frequency);
    static void updateResponse();
    // Rebuilds every filter from the store for the selected channel.
    static void initFilters();
};
