/*
 * Serialises one output's crossover from the active mode: the channel byte first, then its filter
 * record laid out by crossOverFields.
 */
#include "core/message/cross_over_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"
#include "core/field_codec.h"

Bytes CrossOverMessage::buildPayload() const {
    const auto& filters = DataCenter::activeMode.crossOvers.at(static_cast<std::size_t>(_channel));
    ByteWriter writer;
    writer.u8(_channel);
    FieldCodec::writeRecord(writer, filters, crossOverFields);
    return writer.take();
}
