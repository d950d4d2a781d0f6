/*
 * Holds no state: its payload takes the store's source when built.
 */
#pragma once

#include "core/protocol/message/message.h"

// Selects the processor's input source.
class SourceMessage : public Message {
public:
    std::string name() const override { return "SourceMessage"; }
    int code() const override { return Command::source; }

protected:
    Bytes buildPayload() const override;
};
