/*
 * Serialises the active mode's noise settings through FieldCodec::writeNoises.
 */
#include "core/message/noise_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"
#include "core/field_codec.h"

Bytes NoiseMessage::buildPayload() const {
    ByteWriter writer;
    FieldCodec::writeNoises(writer, DataCenter::activeMode.noises);
    return writer.take();
}
