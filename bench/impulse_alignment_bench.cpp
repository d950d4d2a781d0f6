// Aligning eight outputs (both sides' subwoofer, woofer, mid and tweeter) from impulses of one
// second at 48 kHz: the budget is 200 ms.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "core/measurements/impulse_alignment.h"
#include "support/synthetic_impulse.h"

namespace {

// One impulse per side and driver, band-limited to that driver's range. Each driver higher up
// arrives 0.7 ms later and the second side 0.3 ms later, so the second side's tweeter peaks at 2 +
// 2.1 + 0.3 = 4.4 ms.
void alignEightOutputs(benchmark::State& state) {
    const std::array<std::array<double, 2>, 4> bands = {
        {{20, 80}, {80, 400}, {400, 3000}, {3000, 20000}}};
    const std::array<CrossOverModel, 4> crossOvers = {
        {{20, 0, 80, -24}, {80, -24, 400, -24}, {400, -24, 3000, -24}, {3000, -24, 20000, 0}}};
    std::vector<Impulse> impulses;
    for (int side = 0; side < 2; ++side) {
        for (std::size_t driver = 0; driver < bands.size(); ++driver) {
            SyntheticImpulse pulse;
            pulse.low = bands[driver][0];
            pulse.high = bands[driver][1];
            pulse.delay = 0.002 + 0.0007 * static_cast<double>(driver) + 0.0003 * side;
            pulse.reflectionDelay = 0.001;
            pulse.noiseBelowPeak = 60;
            impulses.push_back(pulse.make());
        }
    }
    std::vector<ImpulseAlignment::Output> outputs;
    for (std::size_t i = 0; i < impulses.size(); ++i) {
        const auto driver = i % bands.size();
        // Output numbers interleave the sides: i = 5 is driver 1 on side 1, numbered 2 · 1 + 1 =
        // 3.
        outputs.push_back({static_cast<int>(2 * driver + i / bands.size()), &impulses[i],
                           crossOvers[driver], 0.0, false});
    }
    // Only propose is timed; the impulses and outputs are built once, above the loop.
    for (auto _ : state) {
        benchmark::DoNotOptimize(ImpulseAlignment::propose(outputs));
    }
}
BENCHMARK(alignEightOutputs)->Unit(benchmark::kMillisecond);

}  // namespace
