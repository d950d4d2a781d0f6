#include "core/response/eq_curve_labels.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

// Rounding of the positions must not make two touching labels overlap.
constexpr double tolerance = 1e-9;

}  // namespace

std::vector<double> EqCurveLabels::spread(const std::vector<double>& wanted, double height,
                                          double top, double bottom) {
    std::vector<std::size_t> order(wanted.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&wanted](std::size_t a, std::size_t b) { return wanted[a] < wanted[b]; });
    std::vector<double> placed(wanted.size());
    // Up from the bottom, each label above the one below it, as names sit above their curves;
    // then down from the top, so that labels pushed out of the area come back in.
    double highest = bottom + height;
    for (auto index = order.rbegin(); index != order.rend(); ++index) {
        placed[*index] = std::min(std::clamp(wanted[*index], top, bottom), highest - height);
        highest = placed[*index];
    }
    double lowest = top - height;
    for (const auto index : order) {
        placed[index] = std::max(placed[index], lowest + height);
        lowest = placed[index];
    }
    return placed;
}

double EqCurveLabels::fit(double wanted, double height, const std::vector<double>& taken,
                          double top, double bottom) {
    const auto free = [&](double at) {
        return at >= top - tolerance && at <= bottom + tolerance &&
               std::all_of(taken.begin(), taken.end(), [&](double other) {
                   return std::abs(at - other) >= height - tolerance;
               });
    };
    std::vector<double> candidates = {std::clamp(wanted, top, bottom)};
    for (const double other : taken) {
        candidates.push_back(other - height);
        candidates.push_back(other + height);
    }
    // Above the curve's end, where names sit, unless there is no room up there.
    double best = wanted;
    double bestDistance = std::numeric_limits<double>::infinity();
    bool bestAbove = false;
    for (const double candidate : candidates) {
        if (!free(candidate)) {
            continue;
        }
        const bool above = candidate <= wanted + tolerance;
        const double distance = std::abs(candidate - wanted);
        if ((above && !bestAbove) || (above == bestAbove && distance < bestDistance)) {
            best = candidate;
            bestDistance = distance;
            bestAbove = above;
        }
    }
    return best;
}
