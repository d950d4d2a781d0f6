/*
 * Loads version-5 presets by passing the bytes and version 5 to PresetFile::load.
 */
#include "core/files/config5.h"

#include "core/files/preset_file.h"

bool Config5::load(std::span<const std::uint8_t> bytes) {
    return PresetFile::load(bytes, version);
}
