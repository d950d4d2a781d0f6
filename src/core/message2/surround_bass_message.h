#pragma once

#include <span>

#include "core/message2/message_v2.h"

// The bass enhancement and surround settings of all six modes, which the processor sends after
// the parameter image when it has these effects.
class SurroundBassMessage : public MessageV2 {
public:
    static constexpr int subCode = 3;
    static constexpr std::size_t payloadSize = 217;

    using MessageV2::MessageV2;

    std::string name() const override { return "SurroundBassMessage"; }
    void receive() override { apply(payload()); }

    // Decodes all six blocks, then stores them and re-copies the active mode from its slot.
    // Throws RangeError, leaving the store as it was, when the payload does not decode.
    static void apply(std::span<const std::uint8_t> payload);
};
