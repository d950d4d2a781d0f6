#include "core/message/noise_message.h"

#include "core/byte_writer.h"
#include "core/data_center/data_center.h"

Bytes NoiseMessage::buildPayload() const {
    const auto& gates = DataCenter::activeMode.noises;
    int flags = 0;
    for (std::size_t g = 0; g < gates.size(); ++g) {
        flags |= (gates[g].isOn != 0 ? 1 : 0) << g;
        flags |= (gates[g].standby ? 1 : 0) << (3 + g);
    }
    ByteWriter writer;
    writer.u8(flags);
    for (const auto& gate : gates) {
        writer.u8(gate.value).u8(gate.time);
    }
    return writer.take();
}
