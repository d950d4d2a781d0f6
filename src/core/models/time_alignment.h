#pragma once

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "core/measurements/impulse_alignment.h"
#include "core/store/mode_model.h"

// Time alignment from measured distances: every output is delayed so that its sound arrives
// together with that of the farthest speaker. Sound covers 34 cm per millisecond (the delay
// page's own scale); delays are rounded to the page's 0.02 ms step. Outputs without a distance
// keep their delay.
class TimeAlignment {
public:
    using Distances = std::array<std::optional<double>, outputCount>;  // centimetres
    static constexpr double centimetresPerMillisecond = 34;
    static constexpr double maxDistance = 1000;

    struct Plan {
        // The delay of each output with a distance, in the processor's steps of 0.02 ms.
        std::array<std::optional<int>, outputCount> steps;
        // Outputs that would need more than 20 ms; while there are any, nothing is applied.
        std::vector<int> outOfReach;

        bool possible() const { return outOfReach.empty(); }
        std::optional<double> milliseconds(int channel) const;
    };

    static Plan plan(const Distances& distances);
    // Sets the planned delays, one output after the other, when every output is within reach.
    // The distances become the ones known for the listening position either way.
    static Plan apply(const Distances& distances);
    // The delays and polarities proposed from impulse responses, each set only where it differs
    // from the output's own.
    static void applyMeasured(std::span<const ImpulseAlignment::Proposal> proposals);
};
