/*
 * Loads version-6 presets by passing the bytes and version 6 to PresetFile::load.
 */
#include "core/files/config6.h"

#include "core/files/preset_file.h"

bool Config6::load(std::span<const std::uint8_t> bytes) {
    return PresetFile::load(bytes, version);
}
