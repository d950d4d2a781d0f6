#pragma once

#include <array>
#include <optional>

#include "core/base/shared_notifier.h"
#include "core/models/mode_difference.h"
#include "core/store/mode_model.h"

// Two slots, A and B, per mode, to compare two tunings of the active mode by ear. Storing keeps a
// copy of the active mode's values; recalling takes the active mode, and the processor, to the
// slot's values through the mode difference, so only what differs goes out. The slots belong to
// the processor's settings as they were read: a new image drops them.
class AbCompare : public SharedNotifier<AbCompare> {
public:
    enum Slot { a = 0, b = 1 };
    static constexpr int slotCount = 2;

    // Keeps the active mode's values in `slot` of the active mode.
    static void store(Slot slot);
    // Takes the active mode to the values kept in `slot`; nothing when it holds none.
    static void recall(Slot slot);
    // Drops every slot of every mode.
    static void clear();

    // Whether `slot` of the active mode holds values.
    bool has(Slot slot) const;
    // The slot whose values the active mode has now (A first when both do).
    std::optional<Slot> live() const;
    // What recalling `slot` would change; none when it holds nothing.
    std::optional<ModeDifference> differenceTo(Slot slot) const;

private:
    friend class SharedNotifier<AbCompare>;
    AbCompare() = default;

    static const std::optional<ModeModel>& _slot(Slot slot);

    std::array<std::array<std::optional<ModeModel>, slotCount>, modeCount> _slots{};
};
