#pragma once

#include <vector>

#include "core/store/mode_model.h"

// An output's EQ and crossover, and on request its level, delay and polarity, put onto other
// outputs through the controllers, so that each target is stored, redrawn and sent as an edit of
// its own. What the processor cannot take on a target is left out: a band it does not offer stays
// as the target has it, and a band beyond the target's limit of active bands is pasted switched
// off; the active bands of the copy that did not arrive so are reported.
class ChannelCopy {
public:
    // What was copied, taken from the active mode.
    struct Settings {
        int channel = 0;
        ChannelEqualizers bands{};
        CrossOverModel crossOver{};
        bool withLevels = false;
        int volume = 0;
        int delay = 0;
        int phase = 0;
    };

    // The bands of one target that did not arrive as copied.
    struct Left {
        int channel = 0;
        std::vector<int> notOffered;
        std::vector<int> overLimit;

        bool operator==(const Left&) const = default;
    };

    // Which output of a pair the other one takes after.
    enum class Side { left, right };

    // "Copy EQ and crossover", or with `withLevels` level, delay and polarity too.
    static Settings take(int channel, bool withLevels);
    // Pastes onto every target but the copied channel itself; the targets whose bands did not all
    // arrive as copied are returned.
    static std::vector<Left> paste(const Settings& settings, const std::vector<int>& targets);
    // Whether an output and its pair partner differ in their bands or crossovers.
    static bool pairDiffers(int channel);
    // The pairs whose outputs differ, each named by its left output.
    static std::vector<int> differingPairs();
    // The EQ and crossover of `from` onto `to`, as "Mirror to partner" and linking a pair do.
    static std::vector<Left> mirror(int from, int to);
    // Links the pairs: in each pair that differs, the output on the other side takes the EQ and
    // crossover of the one on side `from`, so that no pair is shown linked while it differs.
    static void linkPairs(Side from);

private:
    static Left _pasteBands(const ChannelEqualizers& bands, int target);
};
