/*
 * Sends one output's stored delay as a 16-bit value; the output travels in the code, not the
 * payload.
 */
#include "core/protocol/message/delay_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes DelayMessage::buildPayload() const {
    const auto delay = DataCenter::activeMode.delays.at(static_cast<std::size_t>(_channel));
    return ByteWriter().u16(delay).take();
}
