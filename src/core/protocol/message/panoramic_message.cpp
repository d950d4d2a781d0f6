/*
 * Sends the item as one byte and its value as a 16-bit number.
 */
#include "core/protocol/message/panoramic_message.h"

#include "core/base/byte_writer.h"

Bytes PanoramicMessage::buildPayload() const {
    return ByteWriter().u8(_item).u16(_value).take();
}
