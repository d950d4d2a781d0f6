#pragma once

#include <array>

#include "core/base/notifier.h"
#include "core/models/delay.h"
#include "core/store/mode_model.h"

// The delays as the delay page shows them, in milliseconds (twice the unit of `Delay`), and its
// groups: outputs ticked together step together. A step on a ticked output moves every ticked
// output whose delay stays within 0 to 20 ms (one at a limit stays put); a step on an output
// that is not ticked, and a typed value, move that output alone. Listeners hear every tick.
class DelayGroup : public Notifier {
public:
    // The page's step is one stored step of the processor; its range ends at 20 ms.
    static constexpr double stepMilliseconds = 0.02;
    static constexpr int maxSteps = 1000;

    static double milliseconds(int channel);
    // A typed delay, for `channel` alone.
    static void setMilliseconds(int channel, double milliseconds);

    bool grouped(int channel) const;
    void setGrouped(int channel, bool grouped);
    // The outputs a step on `channel` moves: the ticked ones, in ascending order, when it is
    // ticked; itself alone otherwise.
    Delay::Channels channels(int channel) const;
    void step(int channel, double milliseconds) const;

private:
    std::array<bool, outputCount> _grouped{};
};
