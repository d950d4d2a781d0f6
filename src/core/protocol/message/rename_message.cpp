/*
 * Builds the rename payload: kind, channel, then that channel's stored input or output name padded
 * to ten bytes.
 */
#include "core/protocol/message/rename_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes RenameMessage::buildPayload() const {
    const auto& names = _kind == input ? DataCenter::inputNames : DataCenter::outputNames;
    ByteWriter writer;
    writer.u8(_kind).u8(_channel).paddedText(names.at(static_cast<std::size_t>(_channel)), 10);
    return writer.take();
}
