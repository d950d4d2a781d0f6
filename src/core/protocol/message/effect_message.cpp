/*
 * Sends the active mode slot's index as a single byte.
 */
#include "core/protocol/message/effect_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes EffectMessage::buildPayload() const {
    return ByteWriter().u8(DataCenter::modeIndex).take();
}
