/*
 * Sends the active mode's master volume as a single byte.
 */
#include "core/protocol/message/master_volume_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes MasterVolumeMessage::buildPayload() const {
    return ByteWriter().u8(DataCenter::activeMode.masterVolume).take();
}
