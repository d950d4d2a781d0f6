/*
 * Turns listening distances into per-output delays. plan holds each distance within 0 to
 * maxDistance and finds the farthest one. It then gives every output with a distance the rounded
 * number of steps that covers its gap to the farthest. apply always stores the distances, but sets
 * delays only when the plan has no output out of reach. applyMeasured sets delays and polarities
 * from impulse proposals, touching only those that differ.
 */
#include "core/models/time_alignment.h"

#include <algorithm>
#include <cmath>

#include "core/base/rounding.h"
#include "core/models/delay.h"
#include "core/models/delay_group.h"
#include "core/models/listening_distances.h"
#include "core/models/phase.h"
#include "core/store/data_center.h"

namespace {

// The delay in steps of 0.02 ms that makes up for `shorter` centimetres.
double exactStepsFor(double shorter) {
    return shorter / TimeAlignment::centimetresPerMillisecond / DelayGroup::stepMilliseconds;
}

int stepsFor(double shorter) {
    // Rounded half away from zero and held between 0 and the steps for a 1000 cm gap.
    return roundHalfAway(exactStepsFor(shorter), {0, exactStepsFor(TimeAlignment::maxDistance)});
}

}  // namespace

TimeAlignment::Plan TimeAlignment::plan(const Distances& distances) {
    Plan plan;
    // A distance from the settings file or a caller may lie beyond what the dialog takes.
    Distances held;
    double farthest = 0;
    for (std::size_t channel = 0; channel < distances.size(); ++channel) {
        if (const auto& distance = distances[channel]) {
            held[channel] = heldWithin(*distance, {0, maxDistance});
            // The farthest distance is taken from the held values, so one distance beyond 1000 cm
            // cannot stretch every other gap.
            farthest = std::max(farthest, *held[channel]);
        }
    }
    for (std::size_t channel = 0; channel < held.size(); ++channel) {
        if (!held[channel]) {
            continue;
        }
        // The farthest output gets 0 steps. One 68 cm nearer gets 68 / 34 = 2 ms, which is 2 /
        // 0.02 = 100 steps.
        const int steps = stepsFor(farthest - *held[channel]);
        plan.steps[channel] = steps;
        // A single output over DelayGroup::maxSteps makes the whole plan impossible, and apply
        // then sets nothing.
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

void TimeAlignment::applyMeasured(std::span<const ImpulseAlignment::Proposal> proposals) {
    for (const auto& proposal : proposals) {
        const auto at = static_cast<std::size_t>(proposal.channel);
        // The proposed delay is converted to whole steps of ImpulseAlignment::step, rounded to the
        // nearest.
        const int steps = static_cast<int>(std::lround(proposal.delay / ImpulseAlignment::step));
        if (DataCenter::activeMode.delays.at(at) != steps) {
            Delay::set({proposal.channel}, steps / 100.0);
        }
        // A stored phase of 1 means inverted; Phase::set runs only when that disagrees with the
        // proposal.
        if ((DataCenter::activeMode.phases.at(at) == 1) != proposal.inverted) {
            Phase::set({proposal.channel}, proposal.inverted);
        }
    }
}

std::optional<double> TimeAlignment::Plan::milliseconds(int channel) const {
    const auto& planned = steps.at(static_cast<std::size_t>(channel));
    if (!planned) {
        return std::nullopt;
    }
    // For example, 100 steps give 2 ms; an output without a distance gives no value.
    return *planned * DelayGroup::stepMilliseconds;
}
