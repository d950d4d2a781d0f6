/*
 * Loads preset files of versions 5 to 7. It reads the file, checks the magic prefix, reads the
 * version and hands the bytes to that version's loader, turning each failure into a LoadResult
 * kind with a message.
 */
#include "core/files/config.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/base/disk_file.h"
#include "core/files/config5.h"
#include "core/files/config6.h"
#include "core/files/config7.h"
#include "core/files/preset_file.h"

std::optional<Bytes> Config::readFile(const std::string& path, std::string& error) {
    std::string reason;
    auto bytes = DiskFile::read(path, reason);
    if (!bytes) {
        error = "cannot read " + path + ": " + reason;
    }
    return bytes;
}

int Config::readVersion(const std::string& path) {
    std::string error;
    const auto bytes = readFile(path, error);
    // An unreadable file gives 0, the same as a file that is not a preset.
    return bytes ? PresetFile::readVersion(*bytes) : 0;
}

LoadResult Config::load(const std::string& path) {
    std::string error;
    const auto bytes = readFile(path, error);
    if (!bytes) {
        return {LoadResult::unreadable, error};
    }
    return load(*bytes);
}

LoadResult Config::load(std::span<const std::uint8_t> bytes) {
    const auto head = std::string_view(reinterpret_cast<const char*>(bytes.data()),
                                       std::min(bytes.size(), PresetFile::magic.size()));
    // A file shorter than the magic passes the prefix test when its bytes match so far, and so
    // does an empty one, which is why empty input is rejected separately; a short file goes on to
    // readVersion.
    if (!PresetFile::magic.starts_with(head) || bytes.empty()) {
        return {LoadResult::notPreset, "not a preset file"};
    }
    try {
        const auto version = PresetFile::readVersion(bytes);
        const bool loaded = version == Config7::version   ? Config7::load(bytes)
                            : version == Config6::version ? Config6::load(bytes)
                            : version == Config5::version ? Config5::load(bytes)
                                                          : false;
        // An unknown version gives a message: version 0 reads as not a preset, version 4 as
        // 'unsupported preset version 4'.
        if (!loaded) {
            return {LoadResult::notPreset,
                    version == 0 ? "not a preset file"
                                 : "unsupported preset version " + std::to_string(version)};
        }
        return {};
    } catch (const std::exception& error) {
        // A std::exception from readVersion or a loader is reported as a damaged file with its
        // message.
        return {LoadResult::damaged, error.what()};
    }
}
