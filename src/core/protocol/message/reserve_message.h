#pragma once

#include "core/protocol/message/message.h"

// Switches one of the processor's three reserve switches; the subclasses name which.
class ReserveMessage : public Message {
public:
    explicit ReserveMessage(bool on) : _on(on) {}

protected:
    Bytes buildPayload() const override { return {static_cast<std::uint8_t>(_on ? 1 : 0)}; }

private:
    bool _on;
};
