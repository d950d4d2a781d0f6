#pragma once

#include <span>

#include "core/message2/message_v2.h"

// The processor's whole state, sent by itself after the password: capability flags, activation
// date, mutes, availability masks, EQ limits, the six modes, source, names and reserve switches.
// The image is decoded completely before anything is applied, so a damaged image changes nothing.
class LoadMessage : public MessageV2 {
public:
    static constexpr int subCode = 0;
    static constexpr std::size_t payloadSize = 18495;
    static constexpr std::size_t payloadSizeVersion1 = 17882;

    using MessageV2::MessageV2;

    std::string name() const override { return "LoadMessage"; }
    // Applies the image that arrived; one that does not decode is reported to the device.
    void receive() override;

    // Decodes an image payload (its first byte the sub-code) into the store, makes the
    // processor's current mode the active one and announces the initialised device. Throws
    // RangeError or FormatError, leaving the store as it was, when the image does not decode.
    static void apply(std::span<const std::uint8_t> payload);
};
