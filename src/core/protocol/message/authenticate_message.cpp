/*
 * Packs the password as a 32-bit value between one fixed leading byte and four fixed trailing
 * bytes.
 */
#include "core/protocol/message/authenticate_message.h"

#include "core/base/byte_writer.h"

Bytes AuthenticateMessage::buildPayload() const {
    ByteWriter writer;
    writer.u8(0x11).u32(_password).u8(0x01).u8(0x00).u8(0x00).u8(0x00);
    return writer.take();
}
