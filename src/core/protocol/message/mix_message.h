#pragma once

#include "core/protocol/message/message.h"

// The level with which one input feeds one output, with bit 7 set when the input's polarity is
// inverted. Mix slots travel as digital inputs 2 to 7.
class MixMessage : public Message {
public:
    // `kind` is a route kind: 0 high-level, 1 low-level, 2 digital, 3 mix slot.
    MixMessage(int kind, int input, int output) : _kind(kind), _input(input), _output(output) {}

    std::string name() const override { return "MixMessage"; }
    int code() const override { return Command::mix; }

protected:
    Bytes buildPayload() const override;

private:
    int _kind;
    int _input;
    int _output;
};
