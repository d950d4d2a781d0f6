/*
 * Marks the store as saved to a file only when the write succeeds and the file leaves out no
 * active-mode edits.
 */
#include "core/models/preset_save.h"

#include "core/files/config7.h"
#include "core/models/device.h"
#include "core/store/data_center.h"

SaveResult PresetSave::save(const std::string& path, PresetFile::ActiveEdits activeEdits) {
    const bool holdsEverything =
        activeEdits == PresetFile::ActiveEdits::include || !DataCenter::activeModeEdited();
    auto result = Config7::save(path, activeEdits);
    if (result.ok() && holdsEverything) {
        Device::markSavedToFile();
    }
    return result;
}
