#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/measurements/impulse.h"
#include "core/store/cross_over_model.h"

// Delays and polarities that make the outputs' sound arrive together, from an impulse of each.
// Each output's arrival is taken in its own band (ImpulseArrival) less the delay it was measured
// with; the delays make those arrivals coincide, the latest at 0 ms, and each polarity undoes a
// driver that sounds inverted. Then at each crossover between two measured outputs of one side
// (the even outputs, 1L, 2L ..., or the odd ones) whose passbands meet, from the highest down, the
// lower output's delay (on the processor's 0.02 ms grid, within half a period of the crossover
// either way) and its polarity are searched together for the loudest sum from half to twice the
// crossover frequency, on the measured responses around their arrivals as the new delays and
// polarities turn them. Everything stays within 0 to 20 ms.
class ImpulseAlignment {
public:
    static constexpr double step = 0.00002;    // seconds
    static constexpr double maxDelay = 0.020;  // seconds

    struct Output {
        int channel;
        const Impulse* impulse;
        // What the output plays (its passband), and the delay and polarity it was measured with.
        CrossOverModel crossOver;
        double delay;
        bool inverted;
    };

    struct Proposal {
        int channel;
        double arrival;     // seconds, as measured
        double confidence;  // dB
        double delay;       // seconds, on the grid
        bool inverted;
    };

    // A crossover between two measured outputs of one side, and how loud they sum there against
    // adding in phase, in dB (0 at best), as measured and as proposed.
    struct Crossing {
        int lower;
        int higher;
        double frequency;  // Hz
        double before;
        double after;
    };

    struct Result {
        std::vector<Proposal> outputs;
        // Outputs whose impulse is too close to its noise to trust: no proposal is made.
        std::vector<int> refused;
        // Whether a delay had to be held at 20 ms.
        bool held = false;
        // From the highest crossover down.
        std::vector<Crossing> crossings;
        // The mean over the crossings; none without a crossing.
        std::optional<double> sumBefore;
        std::optional<double> sumAfter;
    };

    static Result propose(std::span<const Output> outputs);
};
