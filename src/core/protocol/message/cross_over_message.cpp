/*
 * Crossover payload: the channel byte, then that output's filters written by FieldCodec from the
 * crossover field list.
 */
#include "core/protocol/message/cross_over_message.h"

#include "core/base/byte_writer.h"
#include "core/protocol/field_codec.h"
#include "core/store/data_center.h"

Bytes CrossOverMessage::buildPayload() const {
    // at() throws for a channel past the stored crossovers.
    const auto& filters = DataCenter::activeMode.crossOvers.at(static_cast<std::size_t>(_channel));
    ByteWriter writer;
    writer.u8(_channel);
    FieldCodec::writeRecord(writer, filters, crossOverFields);
    return writer.take();
}
