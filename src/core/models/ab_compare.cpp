/*
 * Keeps A/B snapshots of modes in a table indexed by mode, then slot, and always addresses it
 * through DataCenter::modeIndex. store and clear change the table and notify listeners, and recall
 * sends only the differences by way of ModeDifference.
 */
#include "core/models/ab_compare.h"

#include "core/store/data_center.h"

namespace {

std::size_t at(int index) {
    return static_cast<std::size_t>(index);
}

}  // namespace

const std::optional<ModeModel>& AbCompare::_slot(Slot slot) {
    // Both `at` calls throw std::out_of_range for an index outside the table.
    return instance()._slots.at(at(DataCenter::modeIndex)).at(at(slot));
}

void AbCompare::store(Slot slot) {
    instance()._slots.at(at(DataCenter::modeIndex)).at(at(slot)) = DataCenter::activeMode;
    notify();
}

void AbCompare::recall(Slot slot) {
    const auto& kept = _slot(slot);
    // An empty slot leaves the mode unchanged and sends no notification.
    if (!kept) {
        return;
    }
    ModeDifference::applyTo(*kept);
    notify();
}

void AbCompare::clear() {
    instance()._slots = {};
    notify();
}

bool AbCompare::has(Slot slot) const {
    return _slot(slot).has_value();
}

std::optional<AbCompare::Slot> AbCompare::live() const {
    for (const auto slot : {a, b}) {
        // An empty slot never compares equal to the active mode, so it is never reported as live.
        if (_slot(slot) == DataCenter::activeMode) {
            return slot;
        }
    }
    return std::nullopt;
}

std::optional<ModeDifference> AbCompare::differenceTo(Slot slot) const {
    const auto& kept = _slot(slot);
    if (!kept) {
        return std::nullopt;
    }
    return ModeDifference(DataCenter::activeMode, *kept);
}
