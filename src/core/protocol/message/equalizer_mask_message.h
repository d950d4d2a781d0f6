#pragma once

#include "core/protocol/message/message.h"

// The processor tells which EQ bands of one output it has switched on; the application answers
// whether it agrees.
class EqualizerMaskMessage : public Message {
public:
    static constexpr int receivedCode = 0xF9;

    using Message::Message;

    std::string name() const override { return "EqualizerMaskMessage"; }
    int code() const override { return receivedCode; }
    void receive() override;
};
