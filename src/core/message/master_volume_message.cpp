/*
 * Serialises the active mode's master volume as one byte.
 */
#include "core/message/master_volume_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"

Bytes MasterVolumeMessage::buildPayload() const {
    return ByteWriter().u8(DataCenter::activeMode.masterVolume).take();
}
