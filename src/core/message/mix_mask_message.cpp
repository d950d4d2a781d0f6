/*
 * Serialises the active mode's mix map, one byte per entry naming its source.
 */
#include "core/message/mix_mask_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"

Bytes MixMaskMessage::buildPayload() const {
    ByteWriter writer;
    for (const auto source : DataCenter::activeMode.mixMap) {
        writer.u8(source);
    }
    return writer.take();
}
