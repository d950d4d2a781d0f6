#pragma once

#include "core/protocol/message/message.h"

// The stored name of one input or output, as UTF-8 in ten bytes padded with zero bytes.
class RenameMessage : public Message {
public:
    enum Kind { input = 0, output = 1 };

    RenameMessage(Kind kind, int channel) : _kind(kind), _channel(channel) {}

    std::string name() const override { return "RenameMessage"; }
    int code() const override { return Command::rename; }

protected:
    Bytes buildPayload() const override;

private:
    Kind _kind;
    int _channel;
};
