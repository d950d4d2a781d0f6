#pragma once

#include "core/protocol/message/message.h"

// The captions of the processor's three reserve switches; an empty caption means the switch is
// not offered.
class ReserveButtonsMessage : public Message {
public:
    static constexpr int receivedCode = 0xFE;

    using Message::Message;

    std::string name() const override { return "ReserveButtonsMessage"; }
    int code() const override { return receivedCode; }
    void receive() override;
};
