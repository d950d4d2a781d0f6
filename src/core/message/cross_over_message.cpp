#include "core/message/cross_over_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"

Bytes CrossOverMessage::buildPayload() const {
    const auto& filters = DataCenter::activeMode.crossOvers.at(static_cast<std::size_t>(_channel));
    ByteWriter writer;
    writer.u8(_channel).u16(filters.highFrequency).u8(filters.highSlope);
    writer.u16(filters.lowFrequency).u8(filters.lowSlope);
    return writer.take();
}
