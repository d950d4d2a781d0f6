/*
 * Matches output levels from pink noise heard at the seat. levelOver and levelOf turn analyser
 * points into one level over a passband. propose works out, for each heard output, a change and
 * the volume it leads to from the current Volume settings, and apply writes those volumes back.
 */
#include "core/measurements/level_match.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "core/measurements/seat_sum.h"
#include "core/models/equalizer.h"
#include "core/models/volume.h"

namespace {

double meanOf(const std::vector<double>& levels) {
    double sum = 0;
    for (const double level : levels) {
        sum += level;
    }
    return sum / static_cast<double>(levels.size());
}

// Volumes are kept in hundredths of a dB.
double rounded(double dB) {
    return std::round(dB * 100) / 100;
}

}  // namespace

std::optional<double> LevelMatch::levelOver(std::span<const RealTimeAnalyser::Point> points,
                                            ImpulseArrival::Passband band) {
    double power = 0;
    int count = 0;
    for (const auto& point : points) {
        if (point.frequency >= band.low && point.frequency <= band.high) {
            // Levels are averaged as powers, not as dB: 0 dB and -10 dB give 10·log10(0.55), about
            // -2.6 dB.
            power += std::pow(10.0, point.level / 10);
            ++count;
        }
    }
    if (count == 0) {
        return std::nullopt;
    }
    return 10 * std::log10(power / count);
}

std::optional<double> LevelMatch::levelOf(int channel,
                                          std::span<const RealTimeAnalyser::Point> points) {
    return levelOver(points, SeatSum::passbandOf(channel));
}

std::vector<LevelMatch::Proposal> LevelMatch::propose(std::span<const Heard> heard,
                                                      double subwooferBalance) {
    // Keyed by channel, so each output appears once; of two entries for one channel, the later
    // level counts.
    std::map<int, double> levels;
    std::map<int, double> changes;
    for (const auto& output : heard) {
        levels[output.channel] = output.level;
        changes[output.channel] = 0;
    }
    for (const auto& [channel, level] : levels) {
        const auto partner = levels.find(Equalizer::partnerOf(channel));
        if (partner != levels.end()) {
            // Only the louder of a pair is lowered: left at 80 dB and right at 77 dB give the left
            // -3 dB and the right 0.
            changes[channel] = std::min(0.0, partner->second - level);
        }
    }
    std::vector<double> fronts;
    std::vector<double> subwoofers;
    for (const auto& [channel, level] : levels) {
        (SeatSum::isSubwoofer(channel) ? subwoofers : fronts).push_back(level + changes[channel]);
    }
    // Fronts at 77 dB, a subwoofer at 83 dB and a balance of 3 dB give a shift of -3 dB; with no
    // front or no subwoofer heard, the shift is 0.
    const double subwooferShift = fronts.empty() || subwoofers.empty()
                                      ? 0
                                      : meanOf(fronts) + subwooferBalance - meanOf(subwoofers);
    std::vector<Proposal> proposals;
    for (const auto& [channel, level] : levels) {
        const double change =
            changes[channel] + (SeatSum::isSubwoofer(channel) ? subwooferShift : 0);
        // The change is added to the output's current volume, then held within the volume limits
        // and rounded.
        const double volume =
            rounded(heldWithin(Volume::instance().output(channel) + change, Volume::outputLimits));
        proposals.push_back({channel, level, change, volume});
    }
    return proposals;
}

void LevelMatch::apply(std::span<const Proposal> proposals) {
    for (const auto& proposal : proposals) {
        // An exact comparison: an output already at the proposed volume is not set again.
        if (proposal.volume != Volume::instance().output(proposal.channel)) {
            Volume::setOutput(proposal.channel, proposal.volume);
        }
    }
}
