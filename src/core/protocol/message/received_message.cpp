/*
 * Turns a complete, checksummed frame into the message class matching its start byte and code,
 * through a fixed table. Protocol-2 frames are keyed by the sub-code at headerLength, protocol-1
 * frames by the byte after the start. A frame with no entry yields null, which the protocol-1
 * parser still counts as consumed.
 */
#include "core/protocol/message/received_message.h"

#include <array>
#include <cstdint>

#include "core/protocol/message/device_message.h"
#include "core/protocol/message/equalizer_mask_message.h"
#include "core/protocol/message/init_message.h"
#include "core/protocol/message/reply_message.h"
#include "core/protocol/message/reserve_buttons_message.h"
#include "core/protocol/message2/ack_message_v2.h"
#include "core/protocol/message2/load_message.h"
#include "core/protocol/message2/message_v2.h"
#include "core/protocol/message2/surround_bass_message.h"

namespace {

// Adapts each kind's frame constructor to a plain function pointer so the table can be constexpr.
template <class Kind>
std::unique_ptr<Message> make(Bytes frame) {
    return std::make_unique<Kind>(std::move(frame));
}

struct Entry {
    std::uint8_t start;
    int code;
    std::unique_ptr<Message> (*make)(Bytes);
};

constexpr std::array<Entry, 8> entries = {{
    {Message::startIn, InitMessage::receivedCode, &make<InitMessage>},
    {Message::startIn, DeviceMessage::receivedCode, &make<DeviceMessage>},
    {Message::startIn, ReplyMessage::receivedCode, &make<ReplyMessage>},
    {Message::startIn, EqualizerMaskMessage::receivedCode, &make<EqualizerMaskMessage>},
    {Message::startIn, ReserveButtonsMessage::receivedCode, &make<ReserveButtonsMessage>},
    {MessageV2::start, LoadMessage::subCode, &make<LoadMessage>},
    {MessageV2::start, AckMessageV2::subCode, &make<AckMessageV2>},
    {MessageV2::start, SurroundBassMessage::subCode, &make<SurroundBassMessage>},
}};

}  // namespace

std::unique_ptr<Message> ReceivedMessage::from(Bytes frame) {
    const auto start = frame[0];
    // A protocol-1 frame EF 09 ... has code 9 and becomes a DeviceMessage.
    const int code = start == MessageV2::start ? frame[MessageV2::headerLength] : frame[1];
    for (const auto& entry : entries) {
        if (entry.start == start && entry.code == code) {
            return entry.make(std::move(frame));
        }
    }
    return nullptr;
}
