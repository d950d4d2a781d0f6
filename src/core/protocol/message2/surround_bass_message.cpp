/*
 * Decodes the six surround/bass blocks of a payload and announces them together as one event.
 */
#include "core/protocol/message2/surround_bass_message.h"

#include "core/base/byte_reader.h"
#include "core/base/console.h"
#include "core/protocol/message2/surround_bass_block.h"
#include "core/protocol/processor_events.h"

void SurroundBassMessage::receive() {
    ProcessorEvents::blockArrived().add(decode(payload()));
}

SurroundBassMessage::Blocks SurroundBassMessage::decode(std::span<const std::uint8_t> payload) {
    Console::line("SurroundBassMessage: " + toHex(payload));
    // Starting at offset 1 skips the sub-code; six 36-byte blocks fill the rest, 1 + 216 = 217
    // bytes.
    ByteReader reader(payload, 1);
    Blocks blocks;
    for (auto& mode : blocks) {
        mode = SurroundBassBlock::read(reader);
    }
    return blocks;
}
