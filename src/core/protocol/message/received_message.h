#pragma once

#include <memory>

#include "core/base/bytes.h"

class Message;

// The messages the processor sends, of both protocols, in one table: a complete, checked frame
// becomes the message its start byte and code (protocol 1) or sub-code (protocol 2) name.
class ReceivedMessage {
public:
    ReceivedMessage() = delete;

    // The message for `frame`, or none for a code no message has.
    static std::unique_ptr<Message> from(Bytes frame);
};
