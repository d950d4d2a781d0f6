/*
 * Builds an import slice's payload from the data center once and reuses it. Slices below
 * modeSlices carry one mode via ImageModeBlock, followed by its surround/bass block for protocol
 * versions above 2; the later slices carry source, Bluetooth slave flag, saved modes and both name
 * lists.
 */
#include "core/protocol/message2/import_message.h"

#include "core/protocol/field_codec.h"
#include "core/protocol/message2/image_mode_block.h"
#include "core/protocol/message2/surround_bass_block.h"
#include "core/store/data_center.h"

Bytes ImportMessage::buildPayload() const {
    if (!_payload) {
        // Because the bytes are cached, resending the same object repeats them even if the store
        // changed since.
        _payload = _slice < modeSlices ? _buildModeSlice() : _buildTailSlice();
    }
    return *_payload;
}

Bytes ImportMessage::_buildModeSlice() const {
    const auto version = DataCenter::protocolVersion;
    const auto& mode = DataCenter::modes.at(static_cast<std::size_t>(_slice));
    ByteWriter writer;
    writer.u8(subCode);
    ImageModeBlock::write(writer, mode, _slice, version);
    if (version > 2) {
        SurroundBassBlock::write(writer, mode.panoramic);
    }
    return writer.take();
}

Bytes ImportMessage::_buildTailSlice() const {
    ByteWriter writer;
    writer.u8(subCode).u8(_slice).u8(DataCenter::source).u8(DataCenter::bluetoothSlave ? 1 : 0);
    writer.u8(DataCenter::savedModes);
    FieldCodec::writeNames(writer, DataCenter::inputNames);
    FieldCodec::writeNames(writer, DataCenter::outputNames);
    return writer.take();
}
