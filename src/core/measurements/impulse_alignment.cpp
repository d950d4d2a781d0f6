#include "core/measurements/impulse_alignment.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <optional>

#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"
#include "core/models/cross_over.h"
#include "core/response/filters.h"

namespace {

constexpr double pi = filters::pi;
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

// What a crossover is weighed on: the two outputs' sound around their arrivals, as measured, from
// half to twice the crossover frequency.
struct Weighed {
    Meeting meeting;
    std::vector<double> frequencies;
    std::vector<std::complex<double>> higher;
    std::vector<std::complex<double>> lower;
};

Weighed weigh(const Meeting& meeting, std::span<const ImpulseAlignment::Output> outputs,
              const std::vector<ImpulseAlignment::Proposal>& proposals) {
    Weighed weighed{meeting, {}, {}, {}};
    for (int k = 0; k < crossoverPoints; ++k) {
        weighed.frequencies.push_back(meeting.frequency *
                                      std::exp2(-1.0 + 2.0 * k / (crossoverPoints - 1)));
    }
    // Symmetric around each arrival, so that the window turns no phase: a period and a half of
    // the crossover either way, at least 0.4 ms, so that above a couple of kilohertz a
    // reflection half a millisecond later stays out of what is weighed (below, the two cannot
    // be told apart anyway).
    const double halfWidth = std::max(0.0004, 1.5 / meeting.frequency);
    const auto around = [&](std::size_t index) {
        return ImpulseResponse::around(*outputs[index].impulse, proposals[index].arrival, halfWidth,
                                       weighed.frequencies);
    };
    weighed.higher = around(meeting.higher);
    weighed.lower = around(meeting.lower);
    return weighed;
}

// One side of a crossover as the proposed delay and polarity turn what was measured.
std::vector<std::complex<double>> proposedSide(
    const Weighed& weighed, bool higher, std::span<const ImpulseAlignment::Output> outputs,
    const std::vector<ImpulseAlignment::Proposal>& proposals) {
    const auto index = higher ? weighed.meeting.higher : weighed.meeting.lower;
    return turned(higher ? weighed.higher : weighed.lower, weighed.frequencies,
                  proposals[index].delay - outputs[index].delay,
                  proposals[index].inverted != outputs[index].inverted);
}

// How loud the two sum against both adding in phase everywhere, in dB (0 at best).
double sumAgainstInPhase(const std::vector<std::complex<double>>& a,
                         const std::vector<std::complex<double>>& b) {
    double sum = 0;
    double inPhase = 0;
    for (std::size_t m = 0; m < a.size(); ++m) {
        sum += std::norm(a[m] + b[m]);
        inPhase += (std::abs(a[m]) + std::abs(b[m])) * (std::abs(a[m]) + std::abs(b[m]));
    }
    return inPhase > 0 && sum > 0 ? 10 * std::log10(sum / inPhase) : 0;
}

void refineAt(const Weighed& weighed, std::span<const ImpulseAlignment::Output> outputs,
              std::vector<ImpulseAlignment::Proposal>& proposals) {
    const auto higher = proposedSide(weighed, true, outputs, proposals);
    const auto lower = proposedSide(weighed, false, outputs, proposals);
    const auto reach =
        static_cast<int>(std::lround(0.5 / weighed.meeting.frequency / ImpulseAlignment::step));
    double best = -1;
    int bestShift = 0;
    bool bestFlip = false;
    for (int shift = -reach; shift <= reach; ++shift) {
        for (const bool flip : {false, true}) {
            const auto moved =
                turned(lower, weighed.frequencies, shift * ImpulseAlignment::step, flip);
            double power = 0;
            for (std::size_t m = 0; m < weighed.frequencies.size(); ++m) {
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
    auto& proposal = proposals[weighed.meeting.lower];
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
    std::vector<Weighed> crossovers;
    for (const auto& meeting : meetingsOf(outputs)) {
        crossovers.push_back(weigh(meeting, outputs, result.outputs));
        refineAt(crossovers.back(), outputs, result.outputs);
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
    if (crossovers.empty()) {
        return result;
    }
    double before = 0;
    double after = 0;
    for (const auto& weighed : crossovers) {
        const auto& meeting = weighed.meeting;
        result.crossings.push_back(
            {outputs[meeting.lower].channel, outputs[meeting.higher].channel, meeting.frequency,
             sumAgainstInPhase(weighed.higher, weighed.lower),
             sumAgainstInPhase(proposedSide(weighed, true, outputs, result.outputs),
                               proposedSide(weighed, false, outputs, result.outputs))});
        before += result.crossings.back().before;
        after += result.crossings.back().after;
    }
    const auto count = static_cast<double>(crossovers.size());
    result.sumBefore = before / count;
    result.sumAfter = after / count;
    return result;
}
