#pragma once

#include <array>
#include <span>

#include "core/protocol/message2/message_v2.h"
#include "core/store/mode_model.h"

// The bass enhancement and surround settings of all six modes, which the processor sends after
// the parameter image when it has these effects.
class SurroundBassMessage : public MessageV2 {
public:
    static constexpr int subCode = 3;
    static constexpr std::size_t payloadSize = 217;
    using Blocks = std::array<PanoramicModel, modeCount>;

    using MessageV2::MessageV2;

    std::string name() const override { return "SurroundBassMessage"; }
    // Announces the six decoded blocks; one that does not decode is abandoned.
    void receive() override;

    // Decodes all six blocks. Throws RangeError when the payload does not decode.
    static Blocks decode(std::span<const std::uint8_t> payload);
};
