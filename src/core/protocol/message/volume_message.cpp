#include "core/protocol/message/volume_message.h"

#include "core/base/byte_writer.h"
#include "core/store/data_center.h"

Bytes VolumeMessage::buildPayload() const {
    // The processor takes quarter-dB steps; the quotient is cut toward zero.
    const auto volume = DataCenter::activeMode.volumes.at(static_cast<std::size_t>(_channel));
    return ByteWriter().u8(volume / 25).take();
}
