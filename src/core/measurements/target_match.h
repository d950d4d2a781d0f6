#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "core/measurements/eq_fit.h"
#include "core/measurements/measurement.h"
#include "core/response/output_settings.h"

// The automatic EQ of one output: from its measurements (one or several positions, each with
// the settings it was taken with) and a target, the output's 36 bands with the fitted ones on
// the bands the processor offers, nearest in frequency to where each band was, within the
// output's limit of active bands; every other band at 0 dB.
class TargetMatch {
public:
    struct Position {
        const Measurement* measurement;
        // What the output played while it was measured; all flat for a measurement of the bare
        // output.
        OutputSettings measuredWith;
    };

    struct Target {
        double level = 0;
        // A house curve, in dB around 0 as written; none for a flat target.
        const Measurement* shape = nullptr;
        // Outside the passband the target falls with the crossovers.
        bool followCrossOvers = false;
    };

    struct Settings {
        Target target;
        // Default: between the output's crossover points, within the measurements.
        std::optional<double> from;
        std::optional<double> to;
        double maxBoost = 6;
        bool cutsOnly = false;
        // Default: every band the processor offers, within the limit of active bands.
        std::optional<int> bands;
    };

    struct Proposal {
        ChannelEqualizers bands{};
        EqFit::Result fit;
        double from = 0;
        double to = 0;
    };

    // None, with the reason in `error`, without a measurement, a range, or a band to use.
    static std::optional<Proposal> propose(std::span<const Position> positions,
                                           const OutputSettings& now,
                                           const std::function<bool(int)>& offered, int limit,
                                           const Settings& settings, std::string& error);

    // How many bands a fit may use: those the processor offers, within the output's limit of
    // active bands, and at most `asked`.
    static int usableBands(const std::function<bool(int)>& offered, int limit,
                           std::optional<int> asked = std::nullopt);
    // The fit's problem for these positions and settings over [from, to].
    static EqFit::Problem problem(std::span<const Position> positions, const OutputSettings& now,
                                  const Target& target, double from, double to);
    // Between the crossover points that are on, within every position's measured range; none
    // when that leaves nothing.
    static std::optional<std::pair<double, double>> range(std::span<const Position> positions,
                                                          const CrossOverModel& crossOver,
                                                          std::optional<double> from,
                                                          std::optional<double> to);
};
