/*
 * Reads and writes each output's high-pass and low-pass filters in the active mode's store. The
 * per-quantity setters write one field for every given channel and arm that quantity's send timer
 * for each channel. The message is built when a timer fires, so it reads the store as it is then.
 * setChannel writes all four fields and sends at once, and sendPending flushes all four timer
 * tables.
 */
#include "core/models/cross_over.h"

#include <algorithm>

#include "core/protocol/message/cross_over_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"

namespace {

// Orders above this are reported as this. In the slope list, -24 through -48 (indices 4 to 7) all
// give order 4.
constexpr int highestOrder = 4;

// at() throws std::out_of_range for a channel outside the stored list instead of reading past it.
CrossOverModel& filtersOf(int channel) {
    return DataCenter::activeMode.crossOvers.at(static_cast<std::size_t>(channel));
}

}  // namespace

int CrossOver::highFrequency(int channel) const {
    return filtersOf(channel).highFrequency;
}

int CrossOver::lowFrequency(int channel) const {
    return filtersOf(channel).lowFrequency;
}

int CrossOver::highSlope(int channel) const {
    return filtersOf(channel).highSlope;
}

int CrossOver::lowSlope(int channel) const {
    return filtersOf(channel).lowSlope;
}

// The order comes from the slope's position in `slopes`. -18 sits at index 3 and gives 3; -36 at
// index 6 is capped to 4; a slope such as -42 is not found and gives -1.
int CrossOver::orderOfSlope(int slope) {
    const auto found = std::find(slopes.begin(), slopes.end(), slope);
    if (found == slopes.end()) {
        return -1;
    }
    return std::min(static_cast<int>(found - slopes.begin()), highestOrder);
}

int CrossOver::getHighOrder(int channel) {
    return orderOfSlope(instance().highSlope(channel));
}

int CrossOver::getLowOrder(int channel) {
    return orderOfSlope(instance().lowSlope(channel));
}

void CrossOver::setHighFrequency(const Channels& channels, int value) {
    _set(channels, &CrossOverModel::highFrequency, value, _highFrequencyTimers);
}

void CrossOver::setHighSlope(const Channels& channels, int value) {
    _set(channels, &CrossOverModel::highSlope, value, _highSlopeTimers);
}

void CrossOver::setLowFrequency(const Channels& channels, int value) {
    _set(channels, &CrossOverModel::lowFrequency, value, _lowFrequencyTimers);
}

void CrossOver::setLowSlope(const Channels& channels, int value) {
    _set(channels, &CrossOverModel::lowSlope, value, _lowSlopeTimers);
}

// The pointer to member picks the one field to change. notify runs once, after every channel is
// written, not once per channel.
void CrossOver::_set(const Channels& channels, int CrossOverModel::*field, int value,
                     SendTimerTable<int>& timers) {
    for (const auto channel : channels) {
        filtersOf(channel).*field = value;
        timers.arm(channel, [channel] { MessageCenter::sendMessage(CrossOverMessage(channel)); });
    }
    notify();
}

// Notifies before sending, and bypasses the timers, so the frame goes out immediately with all
// four values.
void CrossOver::setChannel(int channel, const CrossOverModel& filters) {
    filtersOf(channel) = filters;
    notify();
    MessageCenter::sendMessage(CrossOverMessage(channel));
}

void CrossOver::sendPending() {
    _highFrequencyTimers.flush();
    _highSlopeTimers.flush();
    _lowFrequencyTimers.flush();
    _lowSlopeTimers.flush();
}
