#pragma once

#include <complex>
#include <span>
#include <vector>

#include "core/measurements/impulse.h"
#include "core/measurements/measurement.h"

// The frequency response of an impulse, magnitude and phase, through an FFT (Eigen's) of a
// windowed stretch around its peak: faded in before the peak, flat, then faded out over the
// second half of what follows it. The phase is that of the response from the measurement's time
// zero, so that two outputs' responses sum as they arrive.
class ImpulseResponse {
public:
    struct Window {
        double before = 0.001;  // seconds before the peak
        double after = 0.3;     // seconds after it

        // Long enough after the peak for six periods of `lowest` Hz, at least 20 ms.
        static Window forLowest(double lowest);
    };

    // Up to half the sample rate (at most 100 kHz), from the first frequency of the FFT's grid
    // at or above 1 Hz.
    static Measurement of(const Impulse& impulse, const Window& window);
    // The complex response at each of `frequencies`, from the same window, evaluated directly.
    static std::vector<std::complex<double>> at(const Impulse& impulse, const Window& window,
                                                std::span<const double> frequencies);
    // The complex response at each of `frequencies` of the stretch within `halfWidth` seconds of
    // `centre` (from time zero), under a Hann window: symmetric, so that it turns no phase of a
    // pulse centred there.
    static std::vector<std::complex<double>> around(const Impulse& impulse, double centre,
                                                    double halfWidth,
                                                    std::span<const double> frequencies);
};
