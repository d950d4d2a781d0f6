#pragma once

#include "core/protocol/message/message.h"

// The polarity of one output, 1 inverted. The channel rides in the code.
class PhaseMessage : public Message {
public:
    explicit PhaseMessage(int channel) : _channel(channel) {}

    std::string name() const override { return "PhaseMessage"; }
    int code() const override { return Command::phase + _channel; }

protected:
    Bytes buildPayload() const override;

private:
    int _channel;
};
