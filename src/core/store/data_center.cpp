/*
 * Keeps the active mode and its slots in step. Every slot index goes through `slot`, which throws
 * std::out_of_range outside 0 to modeCount - 1. Only selectMode, and reset through it, announces a
 * replacement.
 */
#include "core/store/data_center.h"

#include <stdexcept>
#include <string>

namespace {

std::size_t slot(int index) {
    if (index < 0 || index >= modeCount) {
        throw std::out_of_range("mode slot " + std::to_string(index));
    }
    return static_cast<std::size_t>(index);
}

}  // namespace

void DataCenter::selectMode(int index, bool save) {
    // Checked first, so a bad target throws before the edits are saved or replaced.
    const auto target = slot(index);
    if (save) {
        modes[slot(modeIndex)] = ModeModel::from(activeMode);
    }
    activeMode = ModeModel::from(modes[target]);
    modeIndex = index;
    modeReplaced().notifyListeners();
}

Notifier& DataCenter::modeReplaced() {
    static Notifier replaced;
    return replaced;
}

void DataCenter::saveModeTo(int index) {
    modes[slot(index)] = ModeModel::from(activeMode);
}

void DataCenter::writeModeTo(int index) {
    const auto target = slot(index);
    // The slot left behind keeps the edits too, as switching modes does.
    modes[slot(modeIndex)] = activeMode;
    modes[target] = activeMode;
    modeIndex = index;
}

void DataCenter::reset() {
    modes = {};
    source = 0;
    mutes = {};
    tests = {};
    // Without save, the fresh slot 0 replaces the active edits.
    selectMode(0);
}
