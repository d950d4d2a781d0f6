/*
 * Sends the reset command with a single zero payload byte and holds no other state.
 */
#pragma once

#include "core/protocol/message/message.h"

// Restores the processor's factory configuration.
class ResetMessage : public Message {
public:
    std::string name() const override { return "ResetMessage"; }
    int code() const override { return Command::reset; }

protected:
    Bytes buildPayload() const override { return {0x00}; }
};
