#include "core/models/time_alignment.h"

#include <algorithm>

#include "core/models/delay.h"
#include "core/models/delay_group.h"
#include "core/models/listening_distances.h"
#include "core/rounding.h"

namespace {

// The delay in steps of 0.02 ms that makes up for `shorter` centimetres.
int stepsFor(double shorter) {
    return roundHalfAway(shorter / TimeAlignment::centimetresPerMillisecond /
                         DelayGroup::stepMilliseconds);
}

}  // namespace

TimeAlignment::Plan TimeAlignment::plan(const Distances& distances) {
    Plan plan;
    double farthest = 0;
    for (const auto& distance : distances) {
        if (distance) {
            farthest = std::max(farthest, *distance);
        }
    }
    for (std::size_t channel = 0; channel < distances.size(); ++channel) {
        if (!distances[channel]) {
            continue;
        }
        const int steps = stepsFor(farthest - *distances[channel]);
        plan.steps[channel] = steps;
        if (steps > DelayGroup::maxSteps) {
            plan.outOfReach.push_back(static_cast<int>(channel));
        }
    }
    return plan;
}

// The distances describe the car whether or not the delays can follow them.
TimeAlignment::Plan TimeAlignment::apply(const Distances& distances) {
    ListeningDistances::set(distances);
    const auto planned = plan(distances);
    if (!planned.possible()) {
        return planned;
    }
    for (std::size_t channel = 0; channel < planned.steps.size(); ++channel) {
        if (const auto steps = planned.steps[channel]) {
            // Delay takes hundredths of a stored step.
            Delay::set({static_cast<int>(channel)}, *steps / 100.0);
        }
    }
    return planned;
}

std::optional<double> TimeAlignment::Plan::milliseconds(int channel) const {
    const auto& planned = steps.at(static_cast<std::size_t>(channel));
    if (!planned) {
        return std::nullopt;
    }
    return *planned * DelayGroup::stepMilliseconds;
}
