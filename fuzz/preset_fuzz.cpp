// Preset files: any bytes either load or leave the store exactly as it was; what loads writes
// back as a version-7 file that loads again to the same store.
#include <cstdint>

#include "core/files/config.h"
#include "core/files/config7.h"
#include "fuzz_support.h"
#include "support/store_snapshot.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceConsole();
    const StoreSnapshot before;
    const auto result = Config::load(std::span(data, size));
    if (!result.ok()) {
        require(StoreSnapshot() == before);
        return 0;
    }
    const auto written = Config7::encode();
    const StoreSnapshot loaded;
    require(Config::load(written).ok());
    require(StoreSnapshot() == loaded);
    return 0;
}
