// Impulse text: any bytes either give an impulse of finite samples at an interval it accepts,
// whose response and arrival work out to finite numbers; or they are refused with a reason.
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"
#include "core/measurements/impulse_text.h"
#include "fuzz_support.h"
#include "impulse_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceConsole();
    std::string error;
    const auto impulse =
        ImpulseText::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!impulse) {
        require(!error.empty());
        return 0;
    }
    checkImpulse(*impulse);
    return 0;
}
