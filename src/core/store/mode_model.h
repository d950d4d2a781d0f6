#pragma once

#include <array>

#include "core/store/cross_over_model.h"
#include "core/store/equalizer_model.h"
#include "core/store/input_model.h"
#include "core/store/noise_model.h"
#include "core/store/panoramic_model.h"

inline constexpr int outputCount = 16;
inline constexpr int bandCount = 36;
inline constexpr int highLevelInputCount = 16;
inline constexpr int lowLevelInputCount = 4;
inline constexpr int digitalInputCount = 2;
inline constexpr int mixSlotCount = 6;
inline constexpr int noiseGateCount = 3;
inline constexpr int modeCount = 6;
inline constexpr int routeKindCount = 4;
// "None" for a surround role, a bass channel, a mix slot's source and an absent input.
inline constexpr int noneCode = 255;

using ChannelEqualizers = std::array<EqualizerModel, bandCount>;
using RouteRow = std::array<int, outputCount>;

// One complete parameter set (a mode of the processor). Copying it copies every list and record,
// so no two sets share anything.
struct ModeModel {
    ModeModel();

    std::array<int, outputCount> volumes{};  // hundredths of a dB
    std::array<int, outputCount> delays{};   // steps of 0.02 ms
    std::array<int, outputCount> phases{};   // 1 = inverted
    std::array<ChannelEqualizers, outputCount> equalizers{};
    std::array<CrossOverModel, outputCount> crossOvers{};
    std::array<int, 4> reserved{};
    int masterVolume = 0;  // whole dB
    std::array<RouteRow, highLevelInputCount> highLevelRoutes{};
    std::array<InputModel, highLevelInputCount> highLevelInputs{};
    std::array<RouteRow, lowLevelInputCount> lowLevelRoutes{};
    std::array<InputModel, lowLevelInputCount> lowLevelInputs{};
    std::array<RouteRow, digitalInputCount> digitalRoutes{};
    std::array<InputModel, digitalInputCount> digitalInputs{};
    std::array<int, mixSlotCount> mixMap{};  // source of each mix slot, 255 = removed
    std::array<RouteRow, mixSlotCount> mixRoutes{};
    std::array<InputModel, mixSlotCount> mixInputs{};
    std::array<NoiseModel, noiseGateCount> noises{};
    std::array<int, 3> frequencyMix{};  // on, front share, rear share
    PanoramicModel panoramic;

    // Row `input` of the routing matrix of a route kind (0 high-level, 1 low-level, 2 digital,
    // 3 mix slot) and the record of that input; throws std::out_of_range outside the matrix.
    RouteRow& routes(int kind, int index);
    const RouteRow& routes(int kind, int index) const;
    InputModel& input(int kind, int index);
    const InputModel& input(int kind, int index) const;

    // A deep copy of `other`.
    static ModeModel from(const ModeModel& other) { return other; }

    // The band table every channel starts with.
    static const ChannelEqualizers& defaultBands();

    bool operator==(const ModeModel&) const = default;
};
