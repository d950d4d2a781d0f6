/*
 * Writes each of the active mode's frequency-mix values as one byte, in stored order.
 */
#include "core/protocol/message/frequency_mix_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes FrequencyMixMessage::buildPayload() const {
    ByteWriter writer;
    for (const auto value : DataCenter::activeMode.frequencyMix) {
        writer.u8(value);
    }
    return writer.take();
}
