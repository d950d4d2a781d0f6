/*
 * The save payload is the slot number as one byte.
 */
#include "core/protocol/message/save_message.h"

#include "core/base/byte_writer.h"

Bytes SaveMessage::buildPayload() const {
    ByteWriter writer;
    writer.u8(_slot);
    return writer.take();
}
