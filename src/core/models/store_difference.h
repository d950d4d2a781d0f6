#pragma once

#include <array>
#include <vector>

#include "core/models/mode_difference.h"
#include "core/store/store_contents.h"

// How two sets of settings differ, as an installer reads it: per mode, the groups of settings
// that differ and how many channels, cells or items each touches (the steps of the mode
// difference), and the settings of the processor as a whole. Each mode is compared as the
// processor holds it, with the active mode's edits in its slot.
class StoreDifference {
public:
    struct ModeCounts {
        int mode = 0;
        std::array<int, ModeDifference::partCount> parts{};

        int operator[](ModeDifference::Part part) const {
            return parts.at(static_cast<std::size_t>(part));
        }
        static ModeCounts of(int mode, const ModeDifference& difference);
    };

    StoreDifference(const StoreContents& from, const StoreContents& to);

    bool empty() const;
    // Only the modes that differ, in slot order.
    const std::vector<ModeCounts>& modes() const { return _modes; }
    bool currentMode() const { return _currentMode; }
    bool source() const { return _source; }
    bool bluetoothSlave() const { return _bluetoothSlave; }
    bool savedModes() const { return _savedModes; }
    // Channels whose input or output name differs.
    int names() const { return _names; }

private:
    std::vector<ModeCounts> _modes;
    bool _currentMode = false;
    bool _source = false;
    bool _bluetoothSlave = false;
    bool _savedModes = false;
    int _names = 0;
};
