#pragma once

#include "core/protocol/message/message.h"

// The answer to the processor's EQ band check: 0 when every band agrees, 1 when one differs.
class AckMessage : public Message {
public:
    explicit AckMessage(int result) : _result(result) {}

    std::string name() const override { return "AckMessage"; }
    int code() const override { return Command::ack; }

protected:
    Bytes buildPayload() const override;

private:
    int _result;
};
