#pragma once

#include "core/protocol/message/message.h"

// One setting of the surround effect or the bass enhancement: item number and value.
class PanoramicMessage : public Message {
public:
    PanoramicMessage(int item, int value) : _item(item), _value(value) {}

    std::string name() const override { return "PanoramicMessage"; }
    int code() const override { return Command::panoramic; }

protected:
    Bytes buildPayload() const override;

private:
    int _item;
    int _value;
};
