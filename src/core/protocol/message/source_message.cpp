/*
 * Sends the data center's current source as one payload byte.
 */
#include "core/protocol/message/source_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes SourceMessage::buildPayload() const {
    return ByteWriter().u8(DataCenter::source).take();
}
