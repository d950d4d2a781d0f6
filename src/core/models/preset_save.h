#pragma once

#include <string>

#include "core/files/preset_file.h"
#include "core/files/save_result.h"

// Saving the store to a preset file as the user does: what was changed without a processor
// counts as kept once the file holds all of it, the active mode's edits included.
class PresetSave {
public:
    PresetSave() = delete;

    // Writes the preset as `Config7::save` does and remembers a file that holds everything.
    static SaveResult save(const std::string& path,
                           PresetFile::ActiveEdits activeEdits = PresetFile::ActiveEdits::leaveOut);
};
