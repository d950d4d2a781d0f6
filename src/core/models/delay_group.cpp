#include "core/models/delay_group.h"

#include "core/base/rounding.h"
#include "core/store/data_center.h"

namespace {

std::size_t at(int channel) {
    return static_cast<std::size_t>(channel);
}

}  // namespace

double DelayGroup::milliseconds(int channel) {
    return 2 * Delay::instance().get(channel);
}

void DelayGroup::setMilliseconds(int channel, double milliseconds) {
    Delay::set({channel}, milliseconds / 2);
}

bool DelayGroup::grouped(int channel) const {
    return _grouped.at(at(channel));
}

void DelayGroup::setGrouped(int channel, bool grouped) {
    _grouped.at(at(channel)) = grouped;
    notifyListeners();
}

Delay::Channels DelayGroup::channels(int channel) const {
    if (!grouped(channel)) {
        return {channel};
    }
    Delay::Channels ticked;
    for (int other = 0; other < outputCount; ++other) {
        if (_grouped[at(other)]) {
            ticked.push_back(other);
        }
    }
    return ticked;
}

// Counted in stored steps, so that a delay at a limit is recognised exactly. A step longer than
// the whole range is held one step beyond it, so that it still moves no delay.
void DelayGroup::step(int channel, double milliseconds) const {
    const int steps = roundHalfAway(milliseconds / stepMilliseconds, {-maxSteps - 1, maxSteps + 1});
    for (const int k : channels(channel)) {
        const int moved = DataCenter::activeMode.delays.at(at(k)) + steps;
        if (moved >= 0 && moved <= maxSteps) {
            Delay::set({k}, moved / 100.0);
        }
    }
}
