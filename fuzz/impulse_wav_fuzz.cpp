// WAV impulses: any bytes either give an impulse of finite samples at a rate it accepts, whose
// response and arrival work out to finite numbers; or they are refused with a reason.
#include <cstdint>
#include <span>
#include <string>

#include "core/measurements/impulse_wav.h"
#include "fuzz_support.h"
#include "impulse_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceConsole();
    std::string error;
    const auto impulse = ImpulseWav::parse(std::span(data, size), 0, error);
    if (!impulse) {
        require(!error.empty());
        return 0;
    }
    checkImpulse(*impulse);
    return 0;
}
