/*
 * Serialises the active mode's EQ of `_channel`: every band through writeBand, in order, then the
 * band mask that FieldCodec derives from the same bands, which is also logged.
 */
#include "core/message/channel_equalizer_message.h"

#include "core/console.h"
#include "core/data_center/data_center.h"
#include "core/field_codec.h"

Bytes ChannelEqualizerMessage::buildPayload() const {
    // `at` throws std::out_of_range when `_channel` is outside the active mode's channels.
    const auto& bands = DataCenter::activeMode.equalizers.at(static_cast<std::size_t>(_channel));
    ByteWriter writer;
    for (const auto& band : bands) {
        writeBand(writer, band);
    }
    Console::line("MASK: " + std::to_string(FieldCodec::bandMask(bands)));
    FieldCodec::writeBandMask(writer, bands);
    return writer.take();
}
