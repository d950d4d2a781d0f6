#pragma once

#include <cstdint>
#include <span>

// Preset files of version 6: read, never written; without the surround and bass settings, which the
// store keeps.
class Config6 {
public:
    Config6() = delete;

    static constexpr int version = 6;

    // See PresetFile::load.
    static bool load(std::span<const std::uint8_t> bytes);
};
