#pragma once

// What every impulse read must be, and what its response and arrival must come to.
#include <cmath>

#include "core/measurements/impulse.h"
#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"
#include "fuzz_support.h"

// Impulses longer than this are only checked, not transformed: a fuzzer's run is short.
inline constexpr std::size_t transformedSamples = 8192;

inline void checkImpulse(const Impulse& impulse) {
    const auto& samples = impulse.samples();
    require(!samples.empty() && samples.size() <= Impulse::maxSamples);
    require(impulse.interval() >= Impulse::minInterval &&
            impulse.interval() <= Impulse::maxInterval);
    require(std::isfinite(impulse.startTime()) && std::isfinite(impulse.levelOffset()));
    for (const double sample : samples) {
        require(std::isfinite(sample));
    }
    if (samples.size() > transformedSamples) {
        return;
    }
    const auto estimate = ImpulseArrival::of(impulse, {20, 20000});
    require(std::isfinite(estimate.arrival) && !std::isnan(estimate.confidence));
    const auto response = ImpulseResponse::of(impulse, ImpulseResponse::Window::forLowest(20));
    for (const auto& point : response.points()) {
        require(std::isfinite(point.frequency) && !std::isnan(point.level));
    }
}
