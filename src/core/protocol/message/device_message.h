#pragma once

#include "core/protocol/message/message.h"

// The processor's identity: protocol version, model and firmware texts.
class DeviceMessage : public Message {
public:
    static constexpr int receivedCode = 9;

    using Message::Message;

    std::string name() const override { return "DeviceMessage"; }
    int code() const override { return receivedCode; }
    void receive() override;
};
