// Filter lists: any bytes are read into filters, unread lines and skipped lines, and placed onto
// an output's bands; every band a filter takes holds a value the processor's fields and boxes
// accept, and no more bands are active than the limit.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "core/measurements/filter_placement.h"
#include "core/measurements/filter_text.h"
#include "core/models/equalizer.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceConsole();
    if (size == 0) {
        return 0;
    }
    // The first byte chooses the limit of active bands and which bands the processor offers.
    const int limit = data[0] % (bandCount + 1);
    const bool everyOther = (data[0] & 0x80) != 0;
    const auto list =
        FilterText::parse(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
    const auto result = FilterPlacement::place(
        ChannelEqualizers{}, list, [everyOther](int band) { return !everyOther || band % 2 == 0; },
        limit);
    require(result.placed <= limit);
    require(static_cast<int>(result.takenBands.size()) == result.placed);
    const auto active = std::count_if(result.bands.begin(), result.bands.end(),
                                      [](const EqualizerModel& band) { return band.gain != 0; });
    require(active <= limit);
    for (const int taken : result.takenBands) {
        require(taken >= 0 && taken < bandCount);
        require(!everyOther || taken % 2 == 0);
        const auto& band = result.bands[static_cast<std::size_t>(taken)];
        require(band.frequency >= Equalizer::minFrequency &&
                band.frequency <= Equalizer::maxFrequency);
        require(band.gain >= Equalizer::minGain * 100 && band.gain <= Equalizer::maxGain * 100);
        require(band.q >= Equalizer::minQ * 10 && band.q <= Equalizer::maxQ * 10);
    }
    return 0;
}
