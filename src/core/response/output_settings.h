#pragma once

#include "core/store/cross_over_model.h"
#include "core/store/mode_model.h"

// What shapes one output's response: its 36 EQ bands and its two crossovers.
struct OutputSettings {
    ChannelEqualizers bands{};
    CrossOverModel crossOver{};

    bool operator==(const OutputSettings&) const = default;
};
