/*
 * Writes one subclass-chosen value per band of one output from the active mode, then that output's
 * band mask.
 */
#include "core/protocol/message/channel_equalizer_message.h"

#include "core/base/console.h"
#include "core/protocol/field_codec.h"
#include "core/store/data_center.h"

Bytes ChannelEqualizerMessage::buildPayload() const {
    const auto& bands = DataCenter::activeMode.equalizers.at(static_cast<std::size_t>(_channel));
    ByteWriter writer;
    for (const auto& band : bands) {
        writeBand(writer, band);
    }
    // The mask is printed to the console in decimal before its bytes are written.
    Console::line("MASK: " + std::to_string(FieldCodec::bandMask(bands)));
    FieldCodec::writeBandMask(writer, bands);
    return writer.take();
}
