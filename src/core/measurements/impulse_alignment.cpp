#include "core/measurements/impulse_alignment.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>

#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"
#include "core/models/cross_over.h"

namespace {

constexpr double pi = 3.141592653589793;
// Frequencies a crossover's sum is weighed at, from half to twice its frequency.
constexpr int crossoverPoints = 24;

// Two outputs of one side whose passbands meet: the lower's low-pass and the higher's high-pass
// within an octave of each other.
struct Meeting {
    std::size_t lower;
    std::size_t higher;
    double frequency;
};

std::optional<double> meetingOf(const CrossOverModel& lower, const CrossOverModel& higher) {
    if (CrossOver::orderOfSlope(lower.lowSlope) <= 0 ||
        CrossOver::orderOfSlope(higher.highSlope) <= 0) {
        return std::nullopt;
    }
    const double ratio = static_cast<double>(lower.lowFrequency) / higher.highFrequency;
    if (ratio < 0.5 || ratio > 2) {
        return std::nullopt;
    }
    return std::sqrt(static_cast<double>(lower.lowFrequency) * higher.highFrequency);
}

std::vector<Meeting> meetingsOf(std::span<const ImpulseAlignment::Output> outputs) {
    std::vector<Meeting> meetings;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        for (std::size_t j = 0; j < outputs.size(); ++j) {
            const bool oneSide = outputs[i].channel % 2 == outputs[j].channel % 2;
            if (i == j || !oneSide) {
                continue;
            }
            if (const auto frequency = meetingOf(outputs[i].crossOver, outputs[j].crossOver)) {
                meetings.push_back({i, j, *frequency});
            }
        }
    }
    // Down from the highest crossover, each lower output following the one above it: arrivals
    // are sharpest high up, and what a reflection makes uncertain lands where a fraction of a
    // millisecond turns the phase least.
    std::sort(meetings.begin(), meetings.end(),
              [](const Meeting& a, const Meeting& b) { return a.frequency > b.frequency; });
    return meetings;
}

// The measured response turned to the proposed delay and polarity.
std::vector<std::complex<double>> turned(const std::vector<std::complex<double>>& measured,
                                         const std::vector<double>& frequencies, double shift,
                                         bool flip) {
    std::vector<std::complex<double>> result(measured.size());
    for (std::size_t m = 0; m < measured.size(); ++m) {
        result[m] = measured[m] * std::polar(flip ? -1.0 : 1.0, -2 * pi * frequencies[m] * shift);
    }
    return result;
}

void refineAt(const Meeting& meeting, std::span<const ImpulseAlignment::Output> outputs,
              std::vector<ImpulseAlignment::Proposal>& proposals) {
    std::vector<double> frequencies;
    for (int k = 0; k < crossoverPoints; ++k) {
        frequencies.push_back(meeting.frequency *
                              std::exp2(-1.0 + 2.0 * k / (crossoverPoints - 1)));
    }
    // Each output's sound around its arrival, symmetrically so that the window turns no phase:
    // a period and a half of the crossover either way, at least 0.4 ms, so that above a couple
    // of kilohertz a reflection half a millisecond later stays out of what is weighed (below,
    // the two cannot be told apart anyway).
    const double halfWidth = std::max(0.0004, 1.5 / meeting.frequency);
    const auto responseOf = [&](std::size_t index) {
        const auto& output = outputs[index];
        const auto& proposal = proposals[index];
        return turned(
            ImpulseResponse::around(*output.impulse, proposal.arrival, halfWidth, frequencies),
            frequencies, proposal.delay - output.delay, proposal.inverted != output.inverted);
    };
    const auto higher = responseOf(meeting.higher);
    const auto lower = responseOf(meeting.lower);
    const auto reach =
        static_cast<int>(std::lround(0.5 / meeting.frequency / ImpulseAlignment::step));
    double best = -1;
    int bestShift = 0;
    bool bestFlip = false;
    for (int shift = -reach; shift <= reach; ++shift) {
        for (const bool flip : {false, true}) {
            const auto moved = turned(lower, frequencies, shift * ImpulseAlignment::step, flip);
            double power = 0;
            for (std::size_t m = 0; m < frequencies.size(); ++m) {
                power += std::norm(higher[m] + moved[m]);
            }
            // Nearer the arrivals wins a tie.
            if (power > best * (1 + 1e-12) ||
                (power >= best * (1 - 1e-12) && std::abs(shift) < std::abs(bestShift))) {
                best = power;
                bestShift = shift;
                bestFlip = flip;
            }
        }
    }
    auto& proposal = proposals[meeting.lower];
    proposal.delay += bestShift * ImpulseAlignment::step;
    proposal.inverted = proposal.inverted != bestFlip;
}

}  // namespace

ImpulseAlignment::Result ImpulseAlignment::propose(std::span<const Output> outputs) {
    Result result;
    std::vector<double> acoustic;
    for (const auto& output : outputs) {
        const auto estimate =
            ImpulseArrival::of(*output.impulse, ImpulseArrival::passbandOf(output.crossOver));
        if (!estimate.trusted()) {
            result.refused.push_back(output.channel);
        }
        // What the processor added while measuring is taken out.
        acoustic.push_back(estimate.arrival - output.delay);
        result.outputs.push_back({output.channel, estimate.arrival, estimate.confidence, 0,
                                  estimate.inverted != output.inverted});
    }
    if (!result.refused.empty()) {
        result.outputs.clear();
        return result;
    }
    const double latest = *std::max_element(acoustic.begin(), acoustic.end());
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        result.outputs[i].delay = std::round((latest - acoustic[i]) / step) * step;
    }
    for (const auto& meeting : meetingsOf(outputs)) {
        refineAt(meeting, outputs, result.outputs);
    }
    double earliest = 0;
    for (const auto& proposal : result.outputs) {
        earliest = std::min(earliest, proposal.delay);
    }
    for (auto& proposal : result.outputs) {
        const double delay = std::round((proposal.delay - earliest) / step) * step;
        result.held |= delay > maxDelay + step / 2;
        proposal.delay = std::min(delay, maxDelay);
    }
    return result;
}
