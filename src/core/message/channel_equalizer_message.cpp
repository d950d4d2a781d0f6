#include "core/message/channel_equalizer_message.h"

#include <cstdint>

#include "core/console.h"
#include "core/data_center/data_center.h"

Bytes ChannelEqualizerMessage::buildPayload() const {
    const auto& bands = DataCenter::activeMode.equalizers.at(static_cast<std::size_t>(_channel));
    ByteWriter writer;
    std::uint64_t mask = 0;
    for (std::size_t b = 0; b < bands.size(); ++b) {
        writeBand(writer, bands[b]);
        mask |= static_cast<std::uint64_t>(bands[b].enabled != 0) << b;
    }
    Console::line("MASK: " + std::to_string(mask));
    writer.u8(static_cast<std::int64_t>(mask >> 32)).u32(static_cast<std::int64_t>(mask));
    return writer.take();
}
