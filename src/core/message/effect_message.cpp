/*
 * Serialises the index of the active mode as one byte.
 */
#include "core/message/effect_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"

Bytes EffectMessage::buildPayload() const {
    return ByteWriter().u8(DataCenter::modeIndex).take();
}
