#pragma once

#include "core/message/message.h"

// Switches the processor's Bluetooth slave mode to the stored state.
class BluetoothSlaveMessage : public Message {
public:
    std::string name() const override { return "BluetoothSlaveMessage"; }
    int code() const override { return 0xF5; }

protected:
    Bytes buildPayload() const override;
};
