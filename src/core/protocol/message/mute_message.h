/*
 * Declares the mute command; its payload reads the channel's mute state from the store when built,
 * not at construction.
 */
#pragma once

#include "core/protocol/message/message.h"

// Mutes or unmutes one output.
class MuteMessage : public Message {
public:
    explicit MuteMessage(int channel) : _channel(channel) {}

    std::string name() const override { return "MuteMessage"; }
    int code() const override { return Command::mute; }

protected:
    Bytes buildPayload() const override;

private:
    int _channel;
};
