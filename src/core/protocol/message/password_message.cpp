/*
 * The payload is only the new password, as a 32-bit value.
 */
#include "core/protocol/message/password_message.h"

#include "core/base/byte_writer.h"

Bytes PasswordMessage::buildPayload() const {
    ByteWriter writer;
    writer.u32(_password);
    return writer.take();
}
