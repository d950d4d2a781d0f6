/*
 * Compares two StoreContents entirely in the constructor. It keeps a flag for each processor-wide
 * setting and per-part counts for each mode whose ModeDifference is not empty. It also counts the
 * channels whose input or output name changed. empty() is true only when every one of these shows
 * no change.
 */
#include "core/models/store_difference.h"

StoreDifference::ModeCounts StoreDifference::ModeCounts::of(int mode,
                                                            const ModeDifference& difference) {
    ModeCounts counts{mode, {}};
    for (int part = 0; part < ModeDifference::partCount; ++part) {
        counts.parts.at(static_cast<std::size_t>(part)) =
            difference.count(static_cast<ModeDifference::Part>(part));
    }
    return counts;
}

StoreDifference::StoreDifference(const StoreContents& from, const StoreContents& to)
    : _currentMode(from.modeIndex != to.modeIndex),
      _source(from.source != to.source),
      _bluetoothSlave(from.bluetoothSlave != to.bluetoothSlave),
      _savedModes(from.savedModes != to.savedModes) {
    const auto before = from.modesWithEdits();
    const auto after = to.modesWithEdits();
    // Mode slots are visited in order, so modes() comes out in slot order with the unchanged slots
    // left out.
    for (int mode = 0; mode < modeCount; ++mode) {
        const auto slot = static_cast<std::size_t>(mode);
        const ModeDifference difference(before.at(slot), after.at(slot));
        if (difference.empty()) {
            continue;
        }
        _modes.push_back(ModeCounts::of(mode, difference));
    }
    // A channel counts once even when both of its names differ. Both name lists are indexed by the
    // size of the input list.
    for (std::size_t channel = 0; channel < from.inputNames.size(); ++channel) {
        if (from.inputNames.at(channel) != to.inputNames.at(channel) ||
            from.outputNames.at(channel) != to.outputNames.at(channel)) {
            ++_names;
        }
    }
}

bool StoreDifference::empty() const {
    return _modes.empty() && !_currentMode && !_source && !_bluetoothSlave && !_savedModes &&
           _names == 0;
}
