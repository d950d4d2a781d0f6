#pragma once

#include "core/protocol/message/message.h"

// The processor's answer to the greeting or to a password: 0 correct, 1 password required,
// 2 wrong.
class ReplyMessage : public Message {
public:
    static constexpr int receivedCode = 0xF6;

    using Message::Message;

    std::string name() const override { return "ReplyMessage"; }
    int code() const override { return receivedCode; }
    void receive() override;
};
