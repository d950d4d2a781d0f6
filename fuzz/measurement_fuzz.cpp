// Measurement text: any bytes either give a measurement whose points are sorted, finite and
// within the frequencies it accepts, which then draws at every smoothing without a crash; or
// they are refused with a reason.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/measurements/measurement.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    silenceConsole();
    std::string error;
    const auto measurement =
        Measurement::parse(std::string_view(reinterpret_cast<const char*>(data), size), error);
    if (!measurement) {
        require(!error.empty());
        return 0;
    }
    const auto& points = measurement->points();
    require(!points.empty() && points.size() <= Measurement::maxPoints);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const auto& point = points[i];
        require(point.frequency >= Measurement::minFrequency &&
                point.frequency <= Measurement::maxFrequency);
        require(std::isfinite(point.level));
        require(!point.phase || std::isfinite(*point.phase));
        require(i == 0 || points[i - 1].frequency <= point.frequency);
    }
    const std::array<double, 5> frequencies = {10, 20, 1000, 20000, 40000};
    for (const auto smoothing :
         {Measurement::Smoothing::none, Measurement::Smoothing::octave48,
          Measurement::Smoothing::octave6, Measurement::Smoothing::octave3}) {
        for (const double level : measurement->levelsAt(frequencies, smoothing)) {
            require(std::isnan(level) || std::isfinite(level));
        }
    }
    return 0;
}
