// The EQ curve: one drag step (a band re-evaluated and the curve rebuilt) and a whole channel;
// a drag step with the phase, and with the sum of the output and its partner, computed as well;
// a measurement of 65,536 points read and resampled to the grid, and resampled again for another
// smoothing.
#include <benchmark/benchmark.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/measurements/eq_measurements.h"
#include "core/response/eq_pair_sum.h"
#include "core/response/eq_response.h"
#include "core/store/data_center.h"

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

// As a measurement program exports it: a header, then frequency, level and phase, from 10 Hz to
// 24 kHz on a logarithmic spacing.
std::string measurementFile() {
    const auto path = std::filesystem::temp_directory_path() / "kestovar_bench_measurement.txt";
    std::ofstream file(path);
    file << "* Measurement data measured by the bench\n* Freq(Hz) SPL(dB) Phase(degrees)\n";
    constexpr int points = 65536;
    for (int i = 0; i < points; ++i) {
        const double hertz = 10 * std::pow(2400.0, i / double(points - 1));
        file << hertz << ' ' << 80 + 6 * std::sin(std::log(hertz) * 7) << ' '
             << std::fmod(hertz, 360.0) - 180 << '\n';
    }
    return path.string();
}

void BM_LoadAndResampleMeasurement(benchmark::State& state) {
    const auto path = measurementFile();
    EqMeasurements measurements;
    std::string error;
    for (auto _ : state) {
        if (!measurements.load(0, path, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        benchmark::DoNotOptimize(measurements.measured(0).data());
    }
    std::filesystem::remove(path);
}

void BM_ResampleForAnotherSmoothing(benchmark::State& state) {
    const auto path = measurementFile();
    EqMeasurements measurements;
    std::string error;
    measurements.load(0, path, error);
    int step = 0;
    for (auto _ : state) {
        measurements.setSmoothing(step++ % 2 == 0 ? Measurement::Smoothing::octave3
                                                  : Measurement::Smoothing::octave48);
        benchmark::DoNotOptimize(measurements.measured(0).data());
    }
    std::filesystem::remove(path);
}

BENCHMARK(BM_InitFilters);
BENCHMARK(BM_DragStep);
BENCHMARK(BM_DragStepWithPhase);
BENCHMARK(BM_DragStepWithPairSum);
BENCHMARK(BM_LoadAndResampleMeasurement)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ResampleForAnotherSmoothing)->Unit(benchmark::kMillisecond);

}  // namespace
