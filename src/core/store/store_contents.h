#pragma once

#include <array>
#include <string>

#include "core/store/mode_model.h"

// The settings of the store that a preset import carries to the processor, with the mode the
// user is in and its edits: what an installer tunes, apart from what the processor reports of
// itself (masks, band limits, capabilities, mutes).
struct StoreContents {
    ModeModel activeMode;
    std::array<ModeModel, modeCount> modes;
    int modeIndex = 0;
    int source = 0;
    bool bluetoothSlave = false;
    int savedModes = 0;
    std::array<std::string, outputCount> inputNames;
    std::array<std::string, outputCount> outputNames;

    static StoreContents ofStore();
    // Puts these settings back into the store and re-selects their mode. Announces the replaced
    // mode; the caller redraws.
    void restore() const;
    // The six modes as the processor would hold them: the edits of the active mode in its slot,
    // as the processor keeps an edit in the mode it is in.
    std::array<ModeModel, modeCount> modesWithEdits() const;

    bool operator==(const StoreContents&) const = default;
};
