/*
 * Serialises the active mode's frequency-mix values, one byte each, in array order.
 */
#include "core/message/frequency_mix_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"

Bytes FrequencyMixMessage::buildPayload() const {
    ByteWriter writer;
    for (const auto value : DataCenter::activeMode.frequencyMix) {
        writer.u8(value);
    }
    return writer.take();
}
