/*
 * Sends the source of each mix slot of the active mode, one byte per slot, in slot order.
 */
#include "core/protocol/message/mix_mask_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes MixMaskMessage::buildPayload() const {
    ByteWriter writer;
    for (const auto source : DataCenter::activeMode.mixMap) {
        writer.u8(source);
    }
    return writer.take();
}
