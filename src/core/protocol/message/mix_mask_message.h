#pragma once

#include "core/protocol/message/message.h"

// The source of each of the six mix slots, 255 for a removed slot.
class MixMaskMessage : public Message {
public:
    std::string name() const override { return "MixMaskMessage"; }
    int code() const override { return Command::mixMask; }

protected:
    Bytes buildPayload() const override;
};
