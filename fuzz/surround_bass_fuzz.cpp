// Surround/bass blocks: any bytes either decode or leave the store exactly as it was.
#include <cstdint>

#include "core/models/settings_arrival.h"
#include "core/protocol/message2/surround_bass_message.h"
#include "fuzz_support.h"
#include "support/store_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceConsole();
    const StoreSnapshot before;
    try {
        SettingsArrival::applyBlock(std::span(data, size));
    } catch (const std::exception&) {
        require(StoreSnapshot() == before);
    }
    return 0;
}
