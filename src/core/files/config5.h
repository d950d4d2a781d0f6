#pragma once

#include <cstdint>
#include <span>

// Preset files of version 5: read, never written; without the surround and bass settings and
// without the mix slots, which the store keeps.
class Config5 {
public:
    Config5() = delete;

    static constexpr int version = 5;

    // See PresetFile::load.
    static bool load(std::span<const std::uint8_t> bytes);
};
