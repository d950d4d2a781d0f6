/*
 * Stores each listed channel's polarity in the active mode and sends one message per channel;
 * listeners are notified once after the list, even an empty one.
 */
#include "core/models/phase.h"

#include "core/protocol/message/phase_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"

bool Phase::get(int channel) const {
    return DataCenter::activeMode.phases.at(static_cast<std::size_t>(channel)) == 1;
}

void Phase::set(const Channels& channels, bool inverted) {
    for (const auto channel : channels) {
        DataCenter::activeMode.phases.at(static_cast<std::size_t>(channel)) = inverted ? 1 : 0;
        MessageCenter::sendMessage(PhaseMessage(channel));
    }
    notify();
}
