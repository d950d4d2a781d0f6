/*
 * Shared payload for single-band messages: the channel and band bytes, then the subclass's value
 * for that band.
 */
#include "core/protocol/message/band_message.h"

#include "core/store/data_center.h"

Bytes BandMessage::buildPayload() const {
    // at() throws std::out_of_range for a channel or band outside the active mode's equalizers.
    const auto& band = DataCenter::activeMode.equalizers.at(static_cast<std::size_t>(_channel))
                           .at(static_cast<std::size_t>(_band));
    ByteWriter writer;
    writer.u8(_channel).u8(_band);
    writeValue(writer, band);
    return writer.take();
}
