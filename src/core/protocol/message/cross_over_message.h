#pragma once

#include "core/protocol/message/message.h"

// The high-pass and low-pass filters of one output.
class CrossOverMessage : public Message {
public:
    explicit CrossOverMessage(int channel) : _channel(channel) {}

    std::string name() const override { return "CrossOverMessage"; }
    int code() const override { return Command::crossOver; }

protected:
    Bytes buildPayload() const override;

private:
    int _channel;
};
