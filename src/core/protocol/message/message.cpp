/*
 * Frames protocol-1 messages for sending and parses incoming frames of either protocol. A message
 * built for sending computes its payload through buildPayload on each call; a received one slices
 * it from its stored frame. parseFrom picks the parser by the first byte, and ParsedFrame.consumed
 * tells the caller how far to advance.
 */
#include "core/protocol/message/message.h"

#include "core/base/byte_writer.h"
#include "core/base/console.h"
#include "core/protocol/message/received_message.h"
#include "core/protocol/message2/message_v2.h"
#include "core/protocol/message_center.h"

int Message::payloadLength() const {
    if (_data) {
        return (*_data)[2];
    }
    return static_cast<int>(buildPayload().size());
}

Bytes Message::payload() const {
    if (!_data) {
        return buildPayload();
    }
    const auto& frame = *_data;
    // Drops start, code and length bytes and the final checksum: frame EF 09 02 AA BB CS gives AA
    // BB.
    return Bytes(frame.begin() + 3, frame.end() - 1);
}

Bytes Message::build() const {
    const auto body = payload();
    ByteWriter writer;
    // The length of the body just built: building it again would do the work (and its console
    // lines) twice.
    writer.u8(startOut).u8(code()).u8(static_cast<std::int64_t>(body.size())).bytes(body);
    // The checksum covers the body only, not start, code or length.
    writer.u8(checksum(body));
    return writer.take();
}

void Message::send() const {
    MessageCenter::sendMessage(*this);
}

bool Message::checkStart(std::uint8_t byte) {
    return byte == startIn || byte == MessageV2::start;
}

bool Message::carriesPassword(std::span<const std::uint8_t> frame) {
    // Only outgoing frames can carry a password; incoming or too-short frames never match.
    if (frame.size() < 2 || frame[0] != startOut) {
        return false;
    }
    const auto* command = Command::of(frame[1]);
    return command != nullptr && command->carriesPassword;
}

bool Message::opensConnection(std::span<const std::uint8_t> frame) {
    return frame.size() >= 2 && frame[0] == startOut &&
           (frame[1] == Command::greeting || frame[1] == Command::authenticate);
}

ParsedFrame Message::parseFrom(const Bytes& bytes) {
    if (bytes.empty()) {
        return {};
    }
    if (bytes[0] == startIn) {
        return _parseFrom(bytes);
    }
    if (bytes[0] == MessageV2::start) {
        return MessageV2::parseFrom(bytes);
    }
    return {};
}

ParsedFrame Message::_parseFrom(const Bytes& bytes) {
    if (bytes.size() < minLength) {
        return {};
    }
    // The frame is the payload plus four fixed bytes: a length byte of 5 means a 9-byte frame.
    const std::size_t payloadSize = bytes[2];
    const auto frameLength = payloadSize + minLength;
    // An incomplete frame consumes nothing, so the caller can wait for more bytes.
    if (bytes.size() < frameLength) {
        return {};
    }
    const auto payloadBytes = std::span(bytes).subspan(3, payloadSize);
    const auto sum = checksum(payloadBytes);
    if (sum != bytes[frameLength - 1]) {
        Console::line("checksum error: " + std::to_string(sum));
        // A bad checksum still consumes the whole frame so later frames in the buffer can be
        // parsed.
        return {nullptr, frameLength};
    }
    return {ReceivedMessage::from(
                Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(frameLength))),
            frameLength};
}
