#pragma once

#include <cstdint>

#include "core/base/event_stream.h"
#include "core/protocol/message/message.h"

// A protocol-2 frame: 0xFA, body length B (two bytes), the checksum of those three bytes, a
// payload of B - 1 bytes whose first byte is the sub-code, and the checksum of the payload.
class MessageV2 : public Message {
public:
    static constexpr std::uint8_t start = 0xFA;
    // Start byte, two length bytes and their checksum; the sub-code follows.
    static constexpr std::size_t headerLength = 4;

    // How much of a parameter image's frame has arrived, in bytes.
    struct ImageProgress {
        int total;
        int received;
    };

    using Message::Message;

    // The sub-code, the first payload byte.
    int code() const override;
    int payloadLength() const override { return static_cast<int>(payload().size()); }
    Bytes payload() const override;
    std::size_t length() const override { return static_cast<std::size_t>(bodyLength()) + 4; }
    Bytes build() const override;
    int bodyLength() const;

    static ParsedFrame parseFrom(const Bytes& bytes);
    // Announces how far a parameter image has arrived; the receive loop calls this on every
    // arrival.
    static void handleInitProgress(const Bytes& bytes);
    // Where the progress of an image download is announced (the device object listens).
    static EventStream<ImageProgress>& imageProgress();
};
