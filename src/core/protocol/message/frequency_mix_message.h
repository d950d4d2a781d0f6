#pragma once

#include "core/protocol/message/message.h"

// Frequency mixing: on or off, front share, rear share.
class FrequencyMixMessage : public Message {
public:
    std::string name() const override { return "FrequencyMixMessage"; }
    int code() const override { return Command::frequencyMix; }

protected:
    Bytes buildPayload() const override;
};
