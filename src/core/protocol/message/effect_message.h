#pragma once

#include "core/protocol/message/message.h"

// Switches the processor to the active mode slot.
class EffectMessage : public Message {
public:
    std::string name() const override { return "EffectMessage"; }
    int code() const override { return Command::effect; }

protected:
    Bytes buildPayload() const override;
};
