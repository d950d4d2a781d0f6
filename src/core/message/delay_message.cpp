/*
 * Serialises the active mode's delay of `_channel` as a single 16-bit value.
 */
#include "core/message/delay_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"

Bytes DelayMessage::buildPayload() const {
    const auto delay = DataCenter::activeMode.delays.at(static_cast<std::size_t>(_channel));
    return ByteWriter().u16(delay).take();
}
