/*
 * Greeting payload: a fixed byte, the year in 16 bits, then month, day, hour, minute and second in
 * one byte each.
 */
#include "core/protocol/message/init_message.h"

#include "core/base/byte_writer.h"

Bytes InitMessage::buildPayload() const {
    const auto time = _time.value_or(LocalDateTime::now());
    ByteWriter writer;
    writer.u8(0x11).u16(time.year).u8(time.month).u8(time.day);
    writer.u8(time.hour).u8(time.minute).u8(time.second);
    return writer.take();
}
