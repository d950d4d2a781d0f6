// The EQ curve: one drag step (a band re-evaluated and the curve rebuilt) and a whole channel;
// a drag step with the phase, and with the sum of the output and its partner, computed as well.
#include <benchmark/benchmark.h>

#include "core/data_center/data_center.h"
#include "core/eq_pair_sum.h"
#include "core/eq_response.h"

namespace {

// A channel with every band active at varied settings and both crossovers on.
void busyChannel() {
    DataCenter::selectedChannel = 0;
    auto& bands = DataCenter::activeMode.equalizers[0];
    for (std::size_t b = 0; b < bands.size(); ++b) {
        bands[b].enabled = 1;
        bands[b].gain = static_cast<int>((b % 7) * 150) - 450;
        bands[b].q = 20 + static_cast<int>(b % 5) * 15;
    }
    DataCenter::activeMode.crossOvers[0] = {80, -24, 12000, -18};
}

void BM_InitFilters(benchmark::State& state) {
    busyChannel();
    EqResponse response;
    for (auto _ : state) {
        response.initFilters();
        benchmark::DoNotOptimize(response.freqGainPairs().data());
    }
}

void BM_DragStep(benchmark::State& state) {
    busyChannel();
    EqResponse response;
    response.initFilters();
    int step = 0;
    for (auto _ : state) {
        const int frequency = 800 + (step++ % 400);
        response.changePeekFilter(18, frequency, 4.5, 2.0);
        benchmark::DoNotOptimize(response.freqGainPairs().data());
    }
}

void BM_DragStepWithPhase(benchmark::State& state) {
    busyChannel();
    EqResponse response;
    response.initFilters();
    int step = 0;
    for (auto _ : state) {
        const int frequency = 800 + (step++ % 400);
        response.changePeekFilter(18, frequency, 4.5, 2.0);
        benchmark::DoNotOptimize(response.phases().data());
    }
}

// The partner keeps its response; the dragged output's side of the sum is aligned again.
void BM_DragStepWithPairSum(benchmark::State& state) {
    busyChannel();
    DataCenter::activeMode.equalizers[1] = DataCenter::activeMode.equalizers[0];
    DataCenter::activeMode.crossOvers[1] = {2500, -24, 20000, 0};
    EqResponse response;
    response.initFilters();
    EqResponse partner;
    partner.followChannel(1);
    EqPairSum sum;
    int step = 0;
    for (auto _ : state) {
        const int frequency = 800 + (step++ % 400);
        response.changePeekFilter(18, frequency, 4.5, 2.0);
        benchmark::DoNotOptimize(
            sum.update({response, 0.0012, false}, {partner, 0.0004, true}).data());
    }
}

BENCHMARK(BM_InitFilters);
BENCHMARK(BM_DragStep);
BENCHMARK(BM_DragStepWithPhase);
BENCHMARK(BM_DragStepWithPairSum);

}  // namespace
