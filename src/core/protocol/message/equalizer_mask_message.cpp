/*
 * Compares the processor's enabled-band mask for one output with the store and answers with an
 * AckMessage: 0 when all match, 1 on any difference.
 */
#include "core/protocol/message/equalizer_mask_message.h"

#include <cstdint>
#include <stdexcept>
#include <string>

#include "core/base/byte_reader.h"
#include "core/protocol/message/ack_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"

void EqualizerMaskMessage::receive() {
    const auto body = payload();
    ByteReader reader(body);
    const int channel = reader.u8();
    const std::uint64_t high = reader.u8();
    // The 40-bit mask arrives high byte first: high 0x01 and low 0x00000003 give bits 32, 0 and 1.
    const std::uint64_t mask = (high << 32) | reader.u32();
    // Checked before indexing, because operator[] below does no bounds check.
    if (channel >= outputCount) {
        throw std::out_of_range("EQ mask for channel " + std::to_string(channel));
    }
    const auto& bands = DataCenter::activeMode.equalizers[static_cast<std::size_t>(channel)];
    bool differs = false;
    // Stops at the first mismatch; mask bits past the stored band count are ignored.
    for (std::size_t band = 0; band < bands.size() && !differs; ++band) {
        const bool on = ((mask >> band) & 1U) != 0;
        differs = on != (bands[band].enabled != 0);
    }
    MessageCenter::sendMessage(AckMessage(differs ? 1 : 0));
}
