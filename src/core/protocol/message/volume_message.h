#pragma once

#include "core/protocol/message/message.h"

// The volume of one output in steps of 0.25 dB. The channel rides in the code.
class VolumeMessage : public Message {
public:
    explicit VolumeMessage(int channel) : _channel(channel) {}

    std::string name() const override { return "VolumeMessage"; }
    int code() const override { return Command::volume + _channel; }

protected:
    Bytes buildPayload() const override;

private:
    int _channel;
};
