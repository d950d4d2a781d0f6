/*
 * Keeps each output's delay as an integer in the active mode. Sends it per channel when that
 * channel's send timer fires or sendPending flushes it.
 */
#include "core/models/delay.h"

#include "core/base/rounding.h"
#include "core/protocol/message/delay_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"
#include "core/store/record_field.h"

double Delay::get(int channel) const {
    return DataCenter::activeMode.delays.at(static_cast<std::size_t>(channel)) / 100.0;
}

void Delay::set(const Channels& channels, double value) {
    // Rounds once, before the loop, so every channel gets the same integer. For example, 0.125
    // becomes 12.5, rounded to 13, held within u16 range.
    const auto stored = roundHalfAway(value * 100, limitsOf(FieldWidth::u16));
    for (const auto channel : channels) {
        DataCenter::activeMode.delays.at(static_cast<std::size_t>(channel)) = stored;
        _delayTimers.arm(channel, [channel] { MessageCenter::sendMessage(DelayMessage(channel)); });
    }
    notify();
}

void Delay::sendPending() {
    _delayTimers.flush();
}
