#pragma once

#include <cstdint>
#include <span>

#include "core/base/bytes.h"
#include "core/protocol/message/parsed_frame.h"

class Message;

// Cuts frames out of the bytes the processor sends and applies them, and hands outgoing messages
// to the link. The receive buffer keeps whatever has arrived and not yet been used, until the link
// it came over is gone.
class MessageCenter {
public:
    MessageCenter() = delete;

    // Appends one notification's bytes and applies every complete frame now at the front.
    static void onReceive(std::span<const std::uint8_t> bytes);
    static void sendMessage(const Message& message);
    // The link is gone: the start of a frame it cut off must not be taken for the start of the
    // next link's first frame.
    static void clearReceived() { _buffer.clear(); }

    static std::size_t bufferedBytes() { return _buffer.size(); }

private:
    static ParsedFrame _parseMessage();
    static void _apply(Message& message);

    static inline Bytes _buffer;
};
