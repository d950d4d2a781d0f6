/*
 * Encodes and loads version-7 presets through PresetFile and writes them to disk by way of a
 * temporary file. save writes the encoded bytes to PATH.part, closes it, and only then renames it
 * over the target, so a failed write never touches the existing preset and the partial file is
 * removed.
 */
#include "core/config/config7.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <string_view>
#include <system_error>

#include "core/config/preset_file.h"

namespace {

constexpr std::string_view extension = ".tuner";

bool endsWithExtension(const std::string& path) {
    if (path.size() < extension.size()) {
        return false;
    }
    return std::equal(extension.begin(), extension.end(), path.end() - extension.size(),
                      [](char wanted, char actual) {
                          // The extension is lower case, so comparing it with each lowered path
                          // character matches '.tuner', '.TUNER' or '.Tuner'.
                          return wanted == std::tolower(static_cast<unsigned char>(actual));
                      });
}

SaveResult failure(const std::string& what, const std::filesystem::path& temporary) {
    std::error_code ignored;
    // Removal errors are ignored; the message returned describes the first failure.
    std::filesystem::remove(temporary, ignored);
    return {what};
}

}  // namespace

Bytes Config7::encode() {
    return PresetFile::encode();
}

bool Config7::load(std::span<const std::uint8_t> bytes) {
    return PresetFile::load(bytes, version);
}

SaveResult Config7::save(const std::string& path) {
    const auto bytes = encode();
    const std::filesystem::path target(path);
    auto temporary = target;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out) {
            return failure("cannot create " + temporary.string(), temporary);
        }
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        // Closing here flushes the stream, so a write error shows in the state checked next, and
        // the file is closed before the rename.
        out.close();
        if (!out) {
            return failure("cannot write " + temporary.string(), temporary);
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, target, error);
    if (error) {
        return failure("cannot replace " + path + ": " + error.message(), temporary);
    }
    return {};
}

SaveResult Config7::saveAs(std::string path) {
    if (!endsWithExtension(path)) {
        // Example: 'night' becomes 'night.tuner'.
        path += extension;
    }
    return save(path);
}
