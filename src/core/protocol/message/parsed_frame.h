#pragma once

#include <cstddef>
#include <memory>

class Message;

// What a parse of the front of the receive buffer found: the message (if any) and how many bytes
// at the front are used up. A complete frame that yields no message (bad checksum, unknown code)
// still uses up its bytes, so the frames behind it can be parsed; an incomplete one uses none.
struct ParsedFrame {
    std::unique_ptr<Message> message;
    std::size_t consumed = 0;
};
