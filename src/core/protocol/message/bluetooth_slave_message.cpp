/*
 * Sends a single byte: 1 when the stored Bluetooth slave flag is set, otherwise 0.
 */
#include "core/protocol/message/bluetooth_slave_message.h"

#include "core/store/data_center.h"

Bytes BluetoothSlaveMessage::buildPayload() const {
    return {static_cast<std::uint8_t>(DataCenter::bluetoothSlave ? 1 : 0)};
}
