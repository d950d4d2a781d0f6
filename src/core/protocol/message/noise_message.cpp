/*
 * Hands the active mode's noise gates to FieldCodec, which writes the payload.
 */
#include "core/protocol/message/noise_message.h"

#include "core/base/byte_writer.h"
#include "core/protocol/field_codec.h"
#include "core/store/data_center.h"

Bytes NoiseMessage::buildPayload() const {
    ByteWriter writer;
    FieldCodec::writeNoises(writer, DataCenter::activeMode.noises);
    return writer.take();
}
