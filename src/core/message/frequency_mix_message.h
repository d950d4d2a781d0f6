#pragma once

#include "core/message/message.h"

// Frequency mixing: on or off, front share, rear share.
class FrequencyMixMessage : public Message {
public:
    std::string name() const override { return "FrequencyMixMessage"; }
    int code() const override { return 0xF2; }

protected:
    Bytes buildPayload() const override;
};
