/*
 * Sends the output index and its stored mute value; at() throws for an index outside the store.
 */
#include "core/protocol/message/mute_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes MuteMessage::buildPayload() const {
    const auto muted = DataCenter::mutes.at(static_cast<std::size_t>(_channel));
    return ByteWriter().u8(_channel).u8(muted).take();
}
