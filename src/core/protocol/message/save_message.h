#pragma once

#include "core/protocol/message/message.h"

// Makes the processor store its current settings into a mode slot (0 to 5).
class SaveMessage : public Message {
public:
    explicit SaveMessage(int slot) : _slot(slot) {}

    std::string name() const override { return "SaveMessage"; }
    int code() const override { return Command::save; }

protected:
    Bytes buildPayload() const override;

private:
    int _slot;
};
