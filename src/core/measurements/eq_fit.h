#pragma once

#include <vector>

#include "core/measurements/target_error.h"

// Fits peaking bands to bring an output's predicted response to a target, on the processor's
// own steps. A greedy placement finds where the response strays most and puts a band there,
// shaped to the stray's width; all bands are then fitted jointly by bounded least squares (the
// gain between -30 dB and the largest boost allowed, Q 0.1 to 10, the centre within the range);
// the result is rounded to whole hertz, quarter dB and tenths of Q and refined on those steps
// against the figure itself, and bands under half a dB are dropped.
//
// Nowhere is a boost centred where no EQ helps: in a narrow deep null (at least 6 dB below the
// highest level on both sides within a quarter octave) or where the positions measured disagree
// by more than 3 dB. There the fit takes no account of the response being low, and the summed
// boost of all bands stays within the largest boost allowed at every frequency.
class EqFit {
public:
    // Within the EQ's own limits of gain, frequency and Q, on these steps.
    static constexpr double gainStep = 0.25;
    static constexpr double qStep = 0.1;
    static constexpr double smallestGain = 0.5;
    static constexpr double nullDepth = 6;
    static constexpr double nullReach = 0.25;  // octaves
    static constexpr double spreadLimit = 3;

    // A band on the processor's steps.
    struct Band {
        int frequency;  // Hz
        double gain;    // dB
        double q;

        bool operator==(const Band&) const = default;
    };

    // Everything on `grid`, in dB.
    struct Problem {
        TargetError::Grid grid;
        // The output as if flat: the measurement less the settings it was taken with (the power
        // average of several positions).
        std::vector<double> measured;
        // The most the positions differ by at each point, each less its mean; 0 for one.
        std::vector<double> spread;
        // The crossovers as they are set now.
        std::vector<double> crossOvers;
        // The EQ as it is set now, for the figure before.
        std::vector<double> current;
        std::vector<double> target;
    };

    struct Options {
        double maxBoost = 6;
        bool cutsOnly = false;
        int bands = 36;
    };

    struct Result {
        std::vector<Band> bands;
        double errorBefore = 0;
        double errorAfter = 0;
        // The most the bands together raise any frequency of the range; 0 without a boost.
        double largestBoost = 0;
    };

    static Result fit(const Problem& problem, const Options& options);

    // The figure with the crossovers and these bands on the measured response.
    static double error(const Problem& problem, const std::vector<Band>& bands);
    // The bands' summed gain at every point of the grid.
    static std::vector<double> bandsDb(const Problem& problem, const std::vector<Band>& bands);
    // The points where no boost may be centred: narrow deep nulls and disagreeing positions.
    static std::vector<bool> boostBarred(const Problem& problem);
};
