#pragma once

#include "core/protocol/message/message.h"

// All three noise gates: a flags byte (bit g on, bit 3 + g standby), then threshold and time of
// each gate.
class NoiseMessage : public Message {
public:
    std::string name() const override { return "NoiseMessage"; }
    int code() const override { return Command::noise; }

protected:
    Bytes buildPayload() const override;
};
