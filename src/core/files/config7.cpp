/*
 * Writes and loads version-7 presets: encode and load pass through to PresetFile, save hands the
 * encoded bytes to DiskFile::replace, and saveAs first adds the '.tuner' extension.
 */
#include "core/files/config7.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "core/base/disk_file.h"
#include "core/files/preset_file.h"

namespace {

constexpr std::string_view extension = ".tuner";

bool endsWithExtension(const std::string& path) {
    if (path.size() < extension.size()) {
        return false;
    }
    // Lowering each path character against the lower-case extension makes the test ignore letter
    // case.
    return std::equal(extension.begin(), extension.end(), path.end() - extension.size(),
                      [](char wanted, char actual) {
                          return wanted == std::tolower(static_cast<unsigned char>(actual));
                      });
}

}  // namespace

Bytes Config7::encode(PresetFile::ActiveEdits activeEdits) {
    return PresetFile::encode(activeEdits);
}

bool Config7::load(std::span<const std::uint8_t> bytes) {
    return PresetFile::load(bytes, version);
}

SaveResult Config7::save(const std::string& path, PresetFile::ActiveEdits activeEdits) {
    return SaveResult{DiskFile::replace(path, encode(activeEdits))};
}

SaveResult Config7::saveAs(std::string path) {
    // saveAs always uses the default activeEdits, leaveOut.
    return save(withExtension(std::move(path)));
}

std::string Config7::withExtension(std::string path) {
    // Example: 'night' becomes 'night.tuner', while 'Night.TUNER' stays as it is.
    if (!endsWithExtension(path)) {
        path += extension;
    }
    return path;
}
