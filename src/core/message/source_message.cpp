/*
 * Serialises the selected source as one byte.
 */
#include "core/message/source_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"

Bytes SourceMessage::buildPayload() const {
    return ByteWriter().u8(DataCenter::source).take();
}
