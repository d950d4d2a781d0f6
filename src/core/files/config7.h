#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/base/bytes.h"
#include "core/files/preset_file.h"
#include "core/files/save_result.h"

// Preset files of version 7, the version this application writes.
class Config7 {
public:
    Config7() = delete;

    static constexpr int version = 7;

    // Writes the store's modes, source, switches, saved modes and names to `path` as
    // `DiskFile::replace` does: a failed write never leaves a damaged preset behind, a read-only
    // preset is not replaced and the permissions of the one replaced stay.
    static SaveResult save(const std::string& path,
                           PresetFile::ActiveEdits activeEdits = PresetFile::ActiveEdits::leaveOut);
    // As `save`, to the name the user chose: ".tuner" is appended unless the name ends in it,
    // in any letter case.
    static SaveResult saveAs(std::string path);
    // The name `saveAs` writes to.
    static std::string withExtension(std::string path);
    static Bytes encode(PresetFile::ActiveEdits activeEdits = PresetFile::ActiveEdits::leaveOut);
    // See PresetFile::load.
    static bool load(std::span<const std::uint8_t> bytes);
};
