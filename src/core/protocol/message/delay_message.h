#pragma once

#include "core/protocol/message/message.h"

// The delay of one output in steps of 0.02 ms. The channel rides in the code.
class DelayMessage : public Message {
public:
    explicit DelayMessage(int channel) : _channel(channel) {}

    std::string name() const override { return "DelayMessage"; }
    int code() const override { return Command::delay + _channel; }

protected:
    Bytes buildPayload() const override;

private:
    int _channel;
};
