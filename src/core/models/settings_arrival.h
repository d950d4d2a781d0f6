#pragma once

#include <span>
#include <vector>

#include "core/base/subscription.h"
#include "core/protocol/message2/parameter_image.h"
#include "core/protocol/message2/surround_bass_message.h"

// The processor's settings as they arrive: its parameter image, then, when it has surround or
// bass enhancement, its surround/bass block. Each arrives decoded; it goes into the store, or is
// held while the user chooses between it and settings changed without the processor, and the
// controllers and screens hear of it.
class SettingsArrival {
public:
    SettingsArrival() = delete;

    // Stores the image, makes the processor's current mode the active one, asks for the block
    // that follows and announces the initialised device.
    static void applyImage(ParameterImage image);
    // The same from a payload, its first byte the sub-code. Throws RangeError or FormatError,
    // leaving the store as it was, when it does not decode.
    static void applyImage(std::span<const std::uint8_t> payload);
    // Stores the six modes' blocks and re-copies the active mode from its slot.
    static void applyBlock(const SurroundBassMessage::Blocks& blocks);
    // The same from a payload. Throws RangeError, leaving the store as it was, when it does not
    // decode.
    static void applyBlock(std::span<const std::uint8_t> payload);

    // Applies what the processor sends for as long as the subscriptions are held; an image that
    // does not decode is the device's problem to tell.
    [[nodiscard]] static std::vector<Subscription> follow();
};
