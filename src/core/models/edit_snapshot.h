#pragma once

#include <array>

#include "core/store/mode_model.h"

// What an undoable edit can change: the active mode, and the mute and solo marks of the outputs
// (with the mutes a lit solo returns to), which belong to no mode.
struct EditSnapshot {
    ModeModel mode;
    std::array<int, outputCount> mutes{};
    std::array<bool, outputCount> solos{};
    std::array<int, outputCount> mutesBeforeSolo{};

    // The store as it is now.
    static EditSnapshot current();
    // Makes this the state of the store, and of the processor, through the controllers: only
    // what differs is sent.
    void restore() const;

    bool operator==(const EditSnapshot&) const = default;
};
