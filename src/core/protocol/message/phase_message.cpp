/*
 * Sends one output's stored polarity as one byte; the output travels in the code, 0x30 plus
 * channel.
 */
#include "core/protocol/message/phase_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes PhaseMessage::buildPayload() const {
    const auto phase = DataCenter::activeMode.phases.at(static_cast<std::size_t>(_channel));
    return ByteWriter().u8(phase).take();
}
