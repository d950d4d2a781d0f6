#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/store/mode_model.h"

// Everything the virtual processor holds. Edits change the current mode in place; saving copies
// it into a slot.
struct VirtualProcessorState {
    std::array<ModeModel, modeCount> modes;
    int current = 0;
    int savedModes = 0b000111;
    int source = 0;
    bool bluetoothSlave = false;
    std::array<int, outputCount> mutes{};
    std::array<std::string, outputCount> inputNames;
    std::array<std::string, outputCount> outputNames;
    std::array<bool, 3> reserveFlags{};
    std::optional<std::uint32_t> password;

    ModeModel& currentMode() { return modes[static_cast<std::size_t>(current)]; }

    // A tuned car installation: named channels, crossovers on tweeters, mids and subwoofers,
    // time alignment, a few EQ bands, three saved modes.
    static VirtualProcessorState carInstallation();
    // What a factory reset leaves: default modes, names and password kept.
    void resetToFactory();
};
