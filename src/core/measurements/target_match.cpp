/*
 * Proposes EQ bands to bring one output's measured response to a target. propose fails early, with
 * a message in `error` and nullopt, when there is no measurement, no usable band or no range.
 * Otherwise it builds an EqFit::Problem on a TargetError grid, fits it and places the fitted
 * peaking filters onto the output's bands. The helpers in the anonymous namespace make each
 * position's response flat by taking out the settings it was measured with. They also measure how
 * far the positions lie apart and turn fitted bands into a filter list.
 */
#include "core/measurements/target_match.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/measurements/filter_placement.h"
#include "core/measurements/power_average.h"
#include "core/models/cross_over.h"
#include "core/models/equalizer.h"
#include "core/response/output_response.h"

namespace {

// Each position's response on the grid as if the output were flat.
std::vector<std::vector<double>> flatPositions(std::span<const TargetMatch::Position> positions,
                                               const TargetError::Grid& grid) {
    std::vector<std::vector<double>> flat;
    for (const auto& position : positions) {
        // Each measurement is read on the grid with 1/48-octave smoothing; the dB of its
        // measuredWith settings are then taken off point by point.
        auto levels =
            position.measurement->levelsAt(grid.frequencies, Measurement::Smoothing::octave48);
        const auto played = OutputResponse::db(position.measuredWith, grid.frequencies);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            levels[i] -= played[i];
        }
        flat.push_back(std::move(levels));
    }
    return flat;
}

// How far the positions, each smoothed as the figure smooths and less its mean, lie apart.
std::vector<double> spreadOf(const std::vector<std::vector<double>>& positions,
                             const TargetError::Grid& grid) {
    std::vector<double> spread(grid.size(), 0.0);
    // A single position has nothing to differ from, so the spread is zero everywhere.
    if (positions.size() < 2) {
        return spread;
    }
    // The infinities let the first value win; a point NaN in every position keeps them, and the
    // final test writes 0 there.
    std::vector<double> lowest(grid.size(), std::numeric_limits<double>::infinity());
    std::vector<double> highest(grid.size(), -std::numeric_limits<double>::infinity());
    for (const auto& levels : positions) {
        const auto smooth = TargetError::smoothed(grid, levels);
        // Each position is taken relative to its own range mean, so a plain level difference
        // between positions adds no spread.
        const double mean = TargetError::rangeMean(grid, smooth);
        for (std::size_t i = 0; i < grid.size(); ++i) {
            if (!std::isnan(smooth[i])) {
                lowest[i] = std::min(lowest[i], smooth[i] - mean);
                highest[i] = std::max(highest[i], smooth[i] - mean);
            }
        }
    }
    for (std::size_t i = 0; i < grid.size(); ++i) {
        // For example, positions at +1 and -2 dB from their means give a spread of 3 dB.
        spread[i] = highest[i] > lowest[i] ? highest[i] - lowest[i] : 0.0;
    }
    return spread;
}

FilterText::Parsed asFilterList(const std::vector<EqFit::Band>& bands) {
    FilterText::Parsed list;
    for (const auto& band : bands) {
        list.filters.push_back(
            {0, true, "PK", static_cast<double>(band.frequency), band.gain, band.q});
    }
    // The largest corrections take the bands nearest to them first.
    std::stable_sort(list.filters.begin(), list.filters.end(),
                     [](const FilterText::Filter& a, const FilterText::Filter& b) {
                         // Cuts and boosts rank together by size; stable_sort keeps the fit's
                         // order among equal gains.
                         return std::abs(a.gain) > std::abs(b.gain);
                     });
    return list;
}

}  // namespace

int TargetMatch::usableBands(const std::function<bool(int)>& offered, int limit,
                             std::optional<int> asked) {
    int count = 0;
    for (int band = 0; band < bandCount; ++band) {
        count += offered(band) ? 1 : 0;
    }
    count = std::min(count, limit);
    // For example, 5 bands offered, a limit of 8 and 3 asked give 3; an ask above what is usable
    // is capped.
    return asked ? std::min(count, *asked) : count;
}

std::optional<std::pair<double, double>> TargetMatch::range(std::span<const Position> positions,
                                                            const CrossOverModel& crossOver,
                                                            std::optional<double> from,
                                                            std::optional<double> to) {
    double low = Equalizer::minFrequency;
    double high = Equalizer::maxFrequency;
    for (const auto& position : positions) {
        const auto& points = position.measurement->points();
        // The range narrows to what every position's points cover, reading the first and last
        // point as the lowest and highest.
        low = std::max(low, points.front().frequency);
        high = std::min(high, points.back().frequency);
    }
    const double start =
        from.value_or(CrossOver::orderOfSlope(crossOver.highSlope) > 0 ? crossOver.highFrequency
                                                                       : Equalizer::minFrequency);
    const double end =
        to.value_or(CrossOver::orderOfSlope(crossOver.lowSlope) > 0 ? crossOver.lowFrequency
                                                                    : Equalizer::maxFrequency);
    low = std::max(low, start);
    high = std::min(high, end);
    // Less than a sixth of an octave leaves nothing to fit.
    if (!(high > low * std::exp2(1.0 / 6))) {
        return std::nullopt;
    }
    return std::pair{low, high};
}

EqFit::Problem TargetMatch::problem(std::span<const Position> positions, const OutputSettings& now,
                                    const Target& target, double from, double to) {
    EqFit::Problem problem;
    problem.grid = TargetError::grid(from, to);
    const auto& frequencies = problem.grid.frequencies;
    const auto flat = flatPositions(positions, problem.grid);
    // The positions are combined by power averaging, after taking out what the output played.
    problem.measured = PowerAverage::ofEach({flat.begin(), flat.end()});
    problem.spread = spreadOf(flat, problem.grid);
    // The crossovers and the current bands are given to the fit in dB on the same grid.
    problem.crossOvers = OutputResponse::crossOverDb(now.crossOver, frequencies);
    problem.current = OutputResponse::bandsDb(now.bands, frequencies);
    problem.target.assign(frequencies.size(), target.level);
    if (target.shape != nullptr) {
        const auto shape = target.shape->levelsAt(frequencies);
        for (std::size_t i = 0; i < shape.size(); ++i) {
            problem.target[i] += shape[i];
        }
    }
    if (target.followCrossOvers) {
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            // Following the crossovers adds their roll-off to the target, so the fit is asked for
            // that slope rather than a flat line there.
            problem.target[i] += problem.crossOvers[i];
        }
    }
    return problem;
}

std::optional<TargetMatch::Proposal> TargetMatch::propose(std::span<const Position> positions,
                                                          const OutputSettings& now,
                                                          const std::function<bool(int)>& offered,
                                                          int limit, const Settings& settings,
                                                          std::string& error) {
    if (positions.empty()) {
        error = "no measurement of this output";
        return std::nullopt;
    }
    const int bands = usableBands(offered, limit, settings.bands);
    if (bands <= 0) {
        error = "no band to use: the output allows no active band";
        return std::nullopt;
    }
    const auto span = range(positions, now.crossOver, settings.from, settings.to);
    if (!span) {
        error = "no range to fit: the range lies outside the measurement or is too narrow";
        return std::nullopt;
    }
    const auto fitProblem = problem(positions, now, settings.target, span->first, span->second);
    Proposal proposal;
    proposal.from = span->first;
    proposal.to = span->second;
    // The fit is bounded by the maximum boost, the cuts-only choice and the band count found
    // above.
    proposal.fit = EqFit::fit(fitProblem, {settings.maxBoost, settings.cutsOnly, bands});
    proposal.bands =
        FilterPlacement::place(now.bands, asFilterList(proposal.fit.bands), offered, limit).bands;
    return proposal;
}
