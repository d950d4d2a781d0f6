#include "core/measurements/eq_fit.h"

#include <ceres/ceres.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <span>

#include "core/models/equalizer.h"
#include "core/response/filters.h"
#include "core/response/output_response.h"

namespace {

// Weight of a summed boost beyond the largest allowed, against a stray from the target.
constexpr double overBoostWeight = 3;
// The refinement on the processor's steps stops after this many passes over the bands.
constexpr int refinementPasses = 6;
constexpr double dbPerLn = 10.0 / filters::ln10;

// A band while the joint fit moves it freely: the logarithm of its centre, its gain in dB and
// the logarithm of its Q.
using Free = std::array<double, 3>;

// What the fit works on: point i of the range is point `first + i` of the whole grid.
struct Context {
    // The range's frequencies, within the problem's grid.
    std::span<const double> frequencies;
    // The whole grid, the range and the smoothing's reach beyond it: its points, and the
    // measured response with the crossovers as powers (NaN where nothing was measured).
    std::vector<OutputResponse::Point> gridPoints;
    std::vector<double> basePowers;
    // Where the range starts on the whole grid.
    std::size_t first = 0;
    // The measured response with the crossovers, smoothed as the figure smooths.
    std::vector<double> base;
    std::vector<double> target;
    std::vector<bool> usable;
    // Where no boost may be centred, on the whole grid.
    std::vector<bool> barred;
    // The most one band, or all together, may raise a frequency.
    double upper = 0;
    double logFrom = 0;
    double logTo = 0;

    std::size_t size() const { return frequencies.size(); }
    const OutputResponse::Point& point(std::size_t i) const { return gridPoints[first + i]; }
    bool barredAt(std::size_t i) const { return barred[first + i]; }
};

Context contextOf(const EqFit::Problem& problem, const EqFit::Options& options) {
    const auto& grid = problem.grid;
    std::vector<double> response(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        response[i] = problem.measured[i] + problem.crossOvers[i];
    }
    const auto smooth = TargetError::smoothed(grid, response);
    Context context;
    context.barred = EqFit::boostBarred(problem);
    for (std::size_t i = 0; i < grid.size(); ++i) {
        context.gridPoints.push_back(OutputResponse::point(grid.frequencies[i]));
        context.basePowers.push_back(std::pow(10.0, response[i] / 10));
    }
    context.first = grid.first;
    context.frequencies = std::span(grid.frequencies).subspan(grid.first, grid.last - grid.first);
    for (std::size_t i = grid.first; i < grid.last; ++i) {
        context.base.push_back(smooth[i]);
        context.target.push_back(problem.target[i]);
        context.usable.push_back(!std::isnan(smooth[i]) && !std::isnan(problem.target[i]));
    }
    context.upper = options.cutsOnly ? 0.0 : std::clamp(options.maxBoost, 0.0, Equalizer::maxGain);
    context.logFrom =
        std::log(std::max<double>(context.frequencies.front(), Equalizer::minFrequency));
    context.logTo = std::log(std::min<double>(context.frequencies.back(), Equalizer::maxFrequency));
    return context;
}

// The stray of the response with `eq` from the target, less its mean over the usable points.
std::vector<double> strays(const Context& context, const std::vector<double>& eq) {
    std::vector<double> stray(context.size(), 0.0);
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < context.size(); ++i) {
        if (context.usable[i]) {
            stray[i] = context.base[i] + eq[i] - context.target[i];
            sum += stray[i];
            ++count;
        }
    }
    const double mean = count == 0 ? 0 : sum / count;
    for (std::size_t i = 0; i < context.size(); ++i) {
        stray[i] = context.usable[i] ? stray[i] - mean : 0.0;
    }
    return stray;
}

// The Q of a band whose gain falls to half over `octaves`.
double qOfWidth(double octaves) {
    const double ratio = std::exp2(octaves);
    return std::clamp(std::sqrt(ratio) / (ratio - 1.0), 0.3, 8.0);
}

OutputResponse::Section sectionOf(const double* band) {
    return OutputResponse::section(std::exp(band[0]), band[1], std::exp(band[2]));
}

// The joint fit moves a gain as `upper - softplus(v)`: the largest boost is approached smoothly
// rather than met as a bound, where a bounded step stalls (with cuts only the bound is 0 dB, which
// every band that should stay flat presses against).
double softplus(double v) {
    return v > 30 ? v : std::log1p(std::exp(v));
}

double gainOfFree(double v, double upper) {
    return upper - softplus(v);
}

double freeOfGain(double gain, double upper) {
    const double below = std::max(upper - gain, 0.05);
    return below > 30 ? below : std::log(std::expm1(below));
}

void addBand(const Context& context, const Free& band, std::vector<double>& eq) {
    const auto section = sectionOf(band.data());
    for (std::size_t i = 0; i < context.size(); ++i) {
        eq[i] += OutputResponse::peakingDb(section, context.point(i));
    }
}

// Where the response strays most, a band that brings it back, until the bands run out or no
// stray is worth a band. A boost goes only where the bands placed leave room for it.
std::vector<Free> placeGreedily(const Context& context, int count) {
    std::vector<double> eq(context.size(), 0.0);
    std::vector<Free> bands;
    while (static_cast<int>(bands.size()) < count) {
        const auto stray = strays(context, eq);
        double best = 0;
        std::size_t at = 0;
        for (std::size_t i = 0; i < context.size(); ++i) {
            const bool boostable =
                !context.barredAt(i) && context.upper - eq[i] >= EqFit::smallestGain;
            const double worth = stray[i] > 0 ? stray[i] : (boostable ? -stray[i] : 0.0);
            if (worth > best) {
                best = worth;
                at = i;
            }
        }
        if (best < EqFit::smallestGain) {
            break;
        }
        const double peak = stray[at];
        const auto sameSide = [&](std::size_t i) {
            return (stray[i] > 0) == (peak > 0) && std::abs(stray[i]) >= std::abs(peak) / 2;
        };
        std::size_t left = at;
        while (left > 0 && sameSide(left - 1)) {
            --left;
        }
        std::size_t right = at;
        while (right + 1 < context.size() && sameSide(right + 1)) {
            ++right;
        }
        const double octaves = std::max(
            static_cast<double>(right - left + 1) / TargetError::pointsPerOctave, 1.0 / 24);
        const double gain = peak > 0 ? std::max(-peak, Equalizer::minGain)
                                     : std::min(-peak, context.upper - eq[at]);
        bands.push_back({std::log(context.frequencies[at]), gain, std::log(qOfWidth(octaves))});
        addBand(context, bands.back(), eq);
    }
    return bands;
}

// The strays of the response with the free bands from the target, less a free level, as the
// figure counts them: the predicted response smoothed, its derivatives through the smoothing's
// power weights. Where a boost is barred, a response below the target is no stray. With boosts
// allowed, a second set of residuals holds the summed boost within the largest allowed.
class Strays : public ceres::CostFunction {
public:
    Strays(const Context& context, std::size_t bands) : _context(context), _bands(bands) {
        set_num_residuals(static_cast<int>(context.size() * (_holdsBoost() ? 2 : 1)));
        auto* sizes = mutable_parameter_block_sizes();
        sizes->assign(bands, 3);
        sizes->push_back(1);
    }

    bool Evaluate(double const* const* parameters, double* residuals,
                  double** jacobians) const override {
        const std::size_t n = _context.size();
        const std::size_t m = _context.gridPoints.size();
        const std::size_t first = _context.first;
        const bool wanted = jacobians != nullptr;
        // The bands' product of |H|^2 on the whole grid, and each band's derivatives in dB.
        std::vector<double> power(m, 1.0);
        auto& slopes = _slopes;
        slopes.resize(wanted ? _bands * m * 3 : 0);
        for (std::size_t b = 0; b < _bands; ++b) {
            const double* band = parameters[b];
            const auto section = OutputResponse::section(
                std::exp(band[0]), gainOfFree(band[1], _context.upper), std::exp(band[2]));
            // d gain / d v = -sigmoid(v).
            const double gainSlope = -1.0 / (1.0 + std::exp(-band[1]));
            for (std::size_t k = 0; k < m; ++k) {
                if (!wanted) {
                    power[k] *= OutputResponse::peakingPower(section, _context.gridPoints[k]);
                    continue;
                }
                const auto slope = OutputResponse::peakingSlopes(section, _context.gridPoints[k]);
                power[k] *= slope.power;
                double* at = &slopes[(b * m + k) * 3];
                at[0] = slope.byLogCentre;
                at[1] = slope.byGain * gainSlope;
                at[2] = slope.byLogQ;
            }
        }
        std::vector<double> predicted(m);
        for (std::size_t k = 0; k < m; ++k) {
            predicted[k] = _context.basePowers[k] * power[k];
        }
        // Each point's smoothing window, as the weights of its points' powers.
        constexpr std::size_t window = 2 * TargetError::smoothingReach + 1;
        std::vector<double> weights(wanted ? n * window : 0, 0.0);
        std::vector<bool> counted(n, false);
        const double level = parameters[_bands][0];
        double* levelJacobian = wanted ? jacobians[_bands] : nullptr;
        for (std::size_t i = 0; i < n; ++i) {
            const std::size_t from = first + i - TargetError::smoothingReach;
            double sum = 0;
            int count = 0;
            for (std::size_t j = 0; j < window; ++j) {
                if (!std::isnan(predicted[from + j])) {
                    sum += predicted[from + j];
                    ++count;
                }
            }
            const double stray =
                count == 0 ? 0.0 : 10.0 * std::log10(sum / count) - _context.target[i] - level;
            counted[i] = count > 0 && !std::isnan(stray) && (stray > 0 || !_context.barredAt(i));
            residuals[i] = counted[i] ? stray : 0.0;
            if (levelJacobian != nullptr) {
                levelJacobian[i] = counted[i] ? -1.0 : 0.0;
            }
            if (wanted && counted[i]) {
                for (std::size_t j = 0; j < window; ++j) {
                    const double p = predicted[from + j];
                    weights[i * window + j] = std::isnan(p) ? 0.0 : p / sum;
                }
            }
        }
        for (std::size_t b = 0; wanted && b < _bands; ++b) {
            if (jacobians[b] == nullptr) {
                continue;
            }
            for (std::size_t i = 0; i < n; ++i) {
                double* row = jacobians[b] + i * 3;
                const double* at = &slopes[(b * m + first + i - TargetError::smoothingReach) * 3];
                const double* weight = &weights[i * window];
                double byCentre = 0;
                double byGain = 0;
                double byQ = 0;
                for (std::size_t j = 0; j < window; ++j) {
                    byCentre += weight[j] * at[j * 3];
                    byGain += weight[j] * at[j * 3 + 1];
                    byQ += weight[j] * at[j * 3 + 2];
                }
                row[0] = byCentre;
                row[1] = byGain;
                row[2] = byQ;
            }
        }
        if (!_holdsBoost()) {
            return true;
        }
        for (std::size_t i = 0; i < n; ++i) {
            const double over = dbPerLn * std::log(power[first + i]) - _context.upper;
            residuals[n + i] = over > 0 ? overBoostWeight * over : 0.0;
            if (!wanted) {
                continue;
            }
            if (levelJacobian != nullptr) {
                levelJacobian[n + i] = 0.0;
            }
            for (std::size_t b = 0; b < _bands; ++b) {
                if (jacobians[b] == nullptr) {
                    continue;
                }
                double* row = jacobians[b] + (n + i) * 3;
                const double* at = &slopes[(b * m + first + i) * 3];
                for (int j = 0; j < 3; ++j) {
                    row[j] = over > 0 ? overBoostWeight * at[j] : 0.0;
                }
            }
        }
        return true;
    }

private:
    bool _holdsBoost() const { return _context.upper > 0; }

    const Context& _context;
    std::size_t _bands;
    // Each band's derivatives on the whole grid: kept between evaluations, since a fit asks for
    // them some fifty times at half a megabyte each (Ceres evaluates on one thread here).
    mutable std::vector<double> _slopes;
};

// Where the bands leave the mean stray: the level the fit starts from.
double startingLevel(const Context& context, const std::vector<Free>& bands) {
    std::vector<double> eq(context.size(), 0.0);
    for (const auto& band : bands) {
        addBand(context, band, eq);
    }
    double sum = 0;
    int count = 0;
    for (std::size_t i = 0; i < context.size(); ++i) {
        if (context.usable[i]) {
            sum += context.base[i] + eq[i] - context.target[i];
            ++count;
        }
    }
    return count == 0 ? 0.0 : sum / count;
}

void fitJointly(const Context& context, std::vector<Free>& bands) {
    if (bands.empty()) {
        return;
    }
    double level = startingLevel(context, bands);
    ceres::Problem problem;
    std::vector<double*> blocks;
    for (auto& band : bands) {
        band[1] = freeOfGain(band[1], context.upper);
        blocks.push_back(band.data());
    }
    blocks.push_back(&level);
    problem.AddResidualBlock(new Strays(context, bands.size()), nullptr, blocks);
    for (auto& band : bands) {
        problem.SetParameterLowerBound(band.data(), 0, context.logFrom);
        problem.SetParameterUpperBound(band.data(), 0, context.logTo);
        problem.SetParameterUpperBound(band.data(), 1,
                                       freeOfGain(Equalizer::minGain, context.upper));
        problem.SetParameterLowerBound(band.data(), 2, std::log(Equalizer::minQ));
        problem.SetParameterUpperBound(band.data(), 2, std::log(Equalizer::maxQ));
    }
    ceres::Solver::Options options;
    // Far more residuals than parameters: the normal equations are the cheaper dense solve.
    options.linear_solver_type = ceres::DENSE_NORMAL_CHOLESKY;
    options.max_num_iterations = 100;
    options.function_tolerance = 1e-7;
    options.logging_type = ceres::SILENT;
    options.minimizer_progress_to_stdout = false;
    ceres::Solver::Summary summary;
    ceres::Solve(options, &problem, &summary);
    for (auto& band : bands) {
        band[1] = gainOfFree(band[1], context.upper);
    }
}

EqFit::Band stepped(const Free& band, const Context& context) {
    const double centre =
        std::clamp(std::exp(band[0]), std::exp(context.logFrom), std::exp(context.logTo));
    return {
        std::clamp(static_cast<int>(std::lround(centre)), Equalizer::minFrequency,
                   Equalizer::maxFrequency),
        std::clamp(std::round(band[1] / EqFit::gainStep) * EqFit::gainStep, Equalizer::minGain,
                   context.upper),
        // Tenths over ten, as the bands hold them, so that a value compares equal to its store.
        std::clamp(static_cast<double>(std::lround(std::exp(band[2]) * 10)) / 10, Equalizer::minQ,
                   Equalizer::maxQ),
    };
}

// The refinement on the processor's steps: each band's value moved a step either way while the
// figure falls, a step taken only where it keeps the rules. It works in the power domain: the
// bands' product of |H|^2 at each point, changed by one band's quotient for a step, so that a
// step costs one logarithm per point of the range, in the smoothing.
class StepRefinement {
public:
    StepRefinement(const EqFit::Problem& problem, const Context& context,
                   std::vector<EqFit::Band> bands)
        : _problem(problem),
          _context(context),
          _bands(std::move(bands)),
          _upperPower(std::pow(10.0, context.upper / 10)) {
        _recompute();
    }

    // Takes out boosts centred where they are barred, and lowers boosts until their sum keeps
    // within the largest allowed.
    void keepRules() {
        std::erase_if(_bands, [this](const EqFit::Band& band) {
            return band.gain > 0 && _barredAt(band.frequency);
        });
        for (;;) {
            std::erase_if(_bands, [](const EqFit::Band& band) {
                return std::abs(band.gain) < EqFit::smallestGain;
            });
            _recompute();
            const auto over = _mostOver();
            if (!over) {
                return;
            }
            EqFit::Band* largest = nullptr;
            double most = 1;
            for (auto& band : _bands) {
                const double power = band.gain <= 0
                                         ? 1.0
                                         : OutputResponse::peakingPower(_sectionOf(band),
                                                                        _context.gridPoints[*over]);
                if (power > most) {
                    most = power;
                    largest = &band;
                }
            }
            if (largest == nullptr) {
                return;
            }
            largest->gain -= EqFit::gainStep;
        }
    }

    void refine() {
        for (int pass = 0; pass < refinementPasses; ++pass) {
            bool improved = false;
            for (std::size_t b = 0; b < _bands.size(); ++b) {
                improved |= _improve(b);
            }
            if (!improved) {
                break;
            }
        }
        std::erase_if(_bands, [](const EqFit::Band& band) {
            return std::abs(band.gain) < EqFit::smallestGain;
        });
    }

    const std::vector<EqFit::Band>& bands() const { return _bands; }

private:
    static OutputResponse::Section _sectionOf(const EqFit::Band& band) {
        return OutputResponse::section(band.frequency, band.gain, band.q);
    }

    bool _improve(std::size_t b) {
        const auto band = _bands[b];
        const int frequencyStep = std::max(1, static_cast<int>(std::lround(band.frequency / 96.0)));
        const long tenths = std::lround(band.q * 10);
        const std::array<EqFit::Band, 6> candidates = {{
            {band.frequency, band.gain + EqFit::gainStep, band.q},
            {band.frequency, band.gain - EqFit::gainStep, band.q},
            {band.frequency, band.gain, static_cast<double>(tenths + 1) / 10},
            {band.frequency, band.gain, static_cast<double>(tenths - 1) / 10},
            {band.frequency + frequencyStep, band.gain, band.q},
            {band.frequency - frequencyStep, band.gain, band.q},
        }};
        bool improved = false;
        for (const auto& candidate : candidates) {
            if (!_allowed(candidate)) {
                continue;
            }
            const auto from = _sectionOf(_bands[b]);
            const auto to = _sectionOf(candidate);
            auto ratio = _ratio;
            for (std::size_t i = 0; i < ratio.size(); ++i) {
                ratio[i] *= OutputResponse::peakingPower(to, _context.gridPoints[i]) /
                            OutputResponse::peakingPower(from, _context.gridPoints[i]);
            }
            if (_overAnywhere(ratio)) {
                continue;
            }
            const double error = _errorWith(ratio);
            if (error < _error - 1e-9) {
                _error = error;
                _ratio = std::move(ratio);
                _bands[b] = candidate;
                improved = true;
            }
        }
        return improved;
    }

    bool _allowed(const EqFit::Band& band) const {
        const double logCentre = std::log(band.frequency);
        return band.gain >= Equalizer::minGain && band.gain <= _context.upper &&
               band.q >= Equalizer::minQ - 1e-9 && band.q <= Equalizer::maxQ + 1e-9 &&
               logCentre >= _context.logFrom - 1e-9 && logCentre <= _context.logTo + 1e-9 &&
               !(band.gain > 0 && _barredAt(band.frequency));
    }

    // Whether the grid point nearest `frequency` is barred to boosts.
    bool _barredAt(int frequency) const {
        const auto& grid = _problem.grid.frequencies;
        const double position = std::log2(frequency / grid.front()) * TargetError::pointsPerOctave;
        const auto index = static_cast<std::size_t>(
            std::clamp<long>(std::lround(position), 0, static_cast<long>(grid.size()) - 1));
        return _context.barred[index];
    }

    void _recompute() {
        _ratio.assign(_context.gridPoints.size(), 1.0);
        for (const auto& band : _bands) {
            const auto section = _sectionOf(band);
            for (std::size_t i = 0; i < _ratio.size(); ++i) {
                _ratio[i] *= OutputResponse::peakingPower(section, _context.gridPoints[i]);
            }
        }
        _error = _errorWith(_ratio);
    }

    std::optional<std::size_t> _mostOver() const {
        std::optional<std::size_t> most;
        double largest = _upperPower * (1 + 1e-9);
        for (std::size_t i = _problem.grid.first; i < _problem.grid.last; ++i) {
            if (_ratio[i] > largest) {
                largest = _ratio[i];
                most = i;
            }
        }
        return most;
    }

    bool _overAnywhere(const std::vector<double>& ratio) const {
        const auto& grid = _problem.grid;
        return std::any_of(ratio.begin() + static_cast<std::ptrdiff_t>(grid.first),
                           ratio.begin() + static_cast<std::ptrdiff_t>(grid.last),
                           [this](double power) { return power > _upperPower * (1 + 1e-9); });
    }

    double _errorWith(const std::vector<double>& ratio) const {
        std::vector<double> predicted(ratio.size());
        for (std::size_t i = 0; i < ratio.size(); ++i) {
            predicted[i] = _context.basePowers[i] * ratio[i];
        }
        return TargetError::ofPowers(_problem.grid, predicted, _problem.target);
    }

    const EqFit::Problem& _problem;
    const Context& _context;
    std::vector<EqFit::Band> _bands;
    double _upperPower;
    // The bands' product of |H|^2.
    std::vector<double> _ratio;
    double _error = 0;
};

std::vector<double> predictedWith(const EqFit::Problem& problem, const std::vector<double>& eq) {
    std::vector<double> predicted(eq.size());
    for (std::size_t i = 0; i < eq.size(); ++i) {
        predicted[i] = problem.measured[i] + problem.crossOvers[i] + eq[i];
    }
    return predicted;
}

}  // namespace

EqFit::Result EqFit::fit(const Problem& problem, const Options& options) {
    Result result;
    result.errorBefore =
        TargetError::of(problem.grid, predictedWith(problem, problem.current), problem.target);
    if (problem.grid.rangeSize() == 0 || options.bands <= 0) {
        result.errorAfter = error(problem, {});
        return result;
    }
    const auto context = contextOf(problem, options);
    auto free = placeGreedily(context, options.bands);
    fitJointly(context, free);
    std::vector<Band> bands;
    for (const auto& band : free) {
        bands.push_back(stepped(band, context));
    }
    StepRefinement refinement(problem, context, std::move(bands));
    refinement.keepRules();
    refinement.refine();
    result.bands = refinement.bands();
    std::sort(result.bands.begin(), result.bands.end(),
              [](const Band& a, const Band& b) { return a.frequency < b.frequency; });
    const auto eq = bandsDb(problem, result.bands);
    result.errorAfter = TargetError::of(problem.grid, predictedWith(problem, eq), problem.target);
    for (std::size_t i = problem.grid.first; i < problem.grid.last; ++i) {
        result.largestBoost = std::max(result.largestBoost, eq[i]);
    }
    return result;
}

std::vector<double> EqFit::bandsDb(const Problem& problem, const std::vector<Band>& bands) {
    std::vector<OutputResponse::Section> sections;
    for (const auto& band : bands) {
        sections.push_back(OutputResponse::section(band.frequency, band.gain, band.q));
    }
    std::vector<double> eq(problem.grid.size(), 0.0);
    for (std::size_t i = 0; i < eq.size(); ++i) {
        const auto point = OutputResponse::point(problem.grid.frequencies[i]);
        double power = 1.0;
        for (const auto& section : sections) {
            power *= OutputResponse::peakingPower(section, point);
        }
        eq[i] = dbPerLn * std::log(power);
    }
    return eq;
}

double EqFit::error(const Problem& problem, const std::vector<Band>& bands) {
    return TargetError::of(problem.grid, predictedWith(problem, bandsDb(problem, bands)),
                           problem.target);
}

std::vector<bool> EqFit::boostBarred(const Problem& problem) {
    const auto& levels = problem.measured;
    const std::size_t n = levels.size();
    const auto reach = static_cast<std::size_t>(nullReach * TargetError::pointsPerOctave);
    std::vector<bool> barred(n, false);
    for (std::size_t i = 0; i < n; ++i) {
        if (!problem.spread.empty() && problem.spread[i] > spreadLimit) {
            barred[i] = true;
            continue;
        }
        if (std::isnan(levels[i])) {
            continue;
        }
        double left = -std::numeric_limits<double>::infinity();
        for (std::size_t k = i >= reach ? i - reach : 0; k < i; ++k) {
            left = std::isnan(levels[k]) ? left : std::max(left, levels[k]);
        }
        double right = -std::numeric_limits<double>::infinity();
        for (std::size_t k = i + 1; k <= std::min(i + reach, n - 1); ++k) {
            right = std::isnan(levels[k]) ? right : std::max(right, levels[k]);
        }
        barred[i] = left - levels[i] >= nullDepth && right - levels[i] >= nullDepth;
    }
    return barred;
}
