#pragma once

#include "core/protocol/message/message.h"

// Switches the processor's Bluetooth slave mode to the stored state.
class BluetoothSlaveMessage : public Message {
public:
    std::string name() const override { return "BluetoothSlaveMessage"; }
    int code() const override { return Command::bluetoothSlave; }

protected:
    Bytes buildPayload() const override;
};
