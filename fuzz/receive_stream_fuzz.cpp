// The receive loop fed arbitrary bytes in arbitrary pieces: no crash, no exception escapes, and
// nothing is left behind that a later start byte could not get past.
#include <cstdint>

#include "core/protocol/message_center.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceConsole();
    // Each input starts on a fresh link, so that a finding reproduces from its one saved input.
    MessageCenter::clearReceived();
    std::size_t at = 0;
    while (at < size) {
        // Each piece is preceded by its length, as indications arrive in pieces of up to 20 bytes
        // and sometimes more.
        const std::size_t piece = std::min<std::size_t>(data[at] % 64 + 1, size - at - 1);
        ++at;
        MessageCenter::onReceive(std::span(data + at, piece));
        at += piece;
    }
    // A buffer can only hold an incomplete frame: at most the largest protocol-2 frame.
    require(MessageCenter::bufferedBytes() <= 65535 + 4);
    return 0;
}
