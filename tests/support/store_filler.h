/*
 * Fills the store with pseudo-random values from a 32-bit linear congruential generator, so one
 * seed always gives the same store. fill runs fillMode on each mode and then sets the source,
 * switches and names. Last it calls selectMode with the current index. Every value comes from
 * next, so changing the order or number of calls changes all later values.
 */
#pragma once

#include <cstdint>

#include "core/store/data_center.h"

// Fills the store's six modes, source, switches and names with varied values that every format
// carries exactly: gains and volumes on the 0.25 dB grid within a signed byte, routes 0 to 100
// with one polarity per row, bass channels and mix sources that name real channels.
class StoreFiller {
public:
    // Wraps modulo 2^32, and the + 1 keeps the state nonzero for seed 0.
    explicit StoreFiller(std::uint32_t seed) : _state(seed * 2654435761U + 1) {}

    void fill() {
        for (auto& mode : DataCenter::modes) {
            fillMode(mode);
        }
        DataCenter::source = next(8);
        DataCenter::bluetoothSlave = next(2) == 1;
        DataCenter::savedModes = next(64);
        for (int i = 0; i < outputCount; ++i) {
            // next(3) == 0 leaves about one name in three empty. A nonempty name draws a second
            // number.
            DataCenter::inputNames[i] = next(3) == 0 ? "" : "In" + std::to_string(next(1000));
            DataCenter::outputNames[i] = next(3) == 0 ? "" : "输出" + std::to_string(next(100));
        }
        DataCenter::selectMode(DataCenter::modeIndex);
    }

    int next(int bound) {
        // One generator step with unsigned wraparound. The low eight bits are shifted away before
        // the remainder, and bound must be positive or the remainder divides by zero.
        _state = _state * 1664525U + 1013904223U;
        return static_cast<int>((_state >> 8) % static_cast<std::uint32_t>(bound));
    }
    // Inclusive at both ends: between(-128, 127) asks next(256).
    int between(int low, int high) { return low + next(high - low + 1); }

    // One mode with varied values, every one of which the processor's commands carry as well.
    void fillMode(ModeModel& mode) {
        for (int c = 0; c < outputCount; ++c) {
            // Steps of 25 over a signed byte's range, from -3200 to 3175.
            mode.volumes[c] = between(-128, 127) * 25;
            mode.delays[c] = next(65536);
            mode.phases[c] = next(2);
            auto& filters = mode.crossOvers[c];
            // Slopes run from 0 down to -42 in steps of 6.
            filters = {between(20, 20000), -6 * next(8), between(20, 20000), -6 * next(8)};
            for (auto& band : mode.equalizers[c]) {
                band = {next(2), between(-128, 127) * 25, between(20, 20000), between(5, 200)};
            }
        }
        for (auto& value : mode.reserved) {
            value = next(256);
        }
        mode.masterVolume = between(-60, 0);
        fillRoutes(mode.highLevelRoutes, mode.highLevelInputs);
        fillRoutes(mode.lowLevelRoutes, mode.lowLevelInputs);
        fillRoutes(mode.digitalRoutes, mode.digitalInputs);
        fillRoutes(mode.mixRoutes, mode.mixInputs);
        for (auto& source : mode.mixMap) {
            // About one source in four is noneCode, and the rest are 0 to 15.
            source = next(4) == 0 ? noneCode : next(16);
        }
        for (auto& gate : mode.noises) {
            gate = {next(2), between(-90, -50), between(1, 20), next(2) == 1};
        }
        mode.frequencyMix = {next(2), next(101), next(101)};
        auto& bass = mode.panoramic.dBass;
        bass = {next(2),
                next(3) == 0 ? noneCode : next(16),
                next(3) == 0 ? noneCode : next(16),
                between(40, 1000),
                next(256),
                between(-128, 127),
                between(5, 30),
                between(3, 30),
                next(256),
                next(256),
                next(256)};
        auto& surround = mode.panoramic.surround;
        surround.isOn = next(2);
        // The surround channels are numbered from 1, not 0.
        for (int n = 1; n <= outputCount; ++n) {
            surround.channel(n) = next(4) == 0 ? noneCode : next(8);
        }
        surround.reserved = next(256);
        surround.centerOutput = next(16);
        surround.surroundOutput = next(16);
        surround.effect = next(256);
        surround.strength = next(256);
        surround.gain = next(256);
        surround.mode = next(256);
    }

private:
    template <std::size_t Rows>
    void fillRoutes(std::array<RouteRow, Rows>& routes, std::array<InputModel, Rows>& inputs) {
        // Each row gets one input phase, and every route value is 0 to 100.
        for (std::size_t row = 0; row < Rows; ++row) {
            inputs[row].phase = next(2);
            for (auto& value : routes[row]) {
                value = next(101);
            }
        }
    }

    std::uint32_t _state;
};
