#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/measurements/impulse_arrival.h"
#include "core/measurements/real_time_analyser.h"

// Output levels matched from pink noise heard at the seat, each output playing alone: the left
// and right of a pair brought to the quieter of the two (never louder, so that nothing clips),
// then the subwoofers moved together to the front's level plus the balance the user chose.
// Outputs that play nothing above 250 Hz are the subwoofers.
class LevelMatch {
public:
    struct Heard {
        int channel;
        double level;  // dB, over the output's passband
    };
    struct Proposal {
        int channel;
        double heard;   // dB
        double change;  // dB, as proposed before the volume's limits
        double volume;  // dB, the output's new volume within its limits
    };

    LevelMatch() = delete;

    // The power average of the points within `band`; none without a point there.
    static std::optional<double> levelOver(std::span<const RealTimeAnalyser::Point> points,
                                           ImpulseArrival::Passband band);
    // The level of `channel`'s noise in `points`, over the passband its crossovers leave now.
    static std::optional<double> levelOf(int channel,
                                         std::span<const RealTimeAnalyser::Point> points);
    // A proposal for every output heard; `subwooferBalance` is how much louder the subwoofers
    // should be than the front, in dB.
    static std::vector<Proposal> propose(std::span<const Heard> heard, double subwooferBalance);
    // Every output's volume set where the proposal changes it.
    static void apply(std::span<const Proposal> proposals);
};
