#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/base/bytes.h"

// Whole files on disk. A read error is a reason, never an exception; a file is replaced so that
// either the old or the new one is there, never half of one, and what the user set on the old
// one (that it is read-only, its permissions) holds.
class DiskFile {
public:
    // Names of the temporary files written beside a target: ".kestovar-PID-XXXXXX.part", short
    // enough to fit beside any valid name.
    static constexpr std::string_view temporaryPrefix = ".kestovar-";
    static constexpr std::string_view temporarySuffix = ".part";

    DiskFile() = delete;

    // The whole file, or nothing with the system's reason ("Is a directory").
    static std::optional<Bytes> read(const std::string& path, std::string& reason);

    // Writes `bytes` to a temporary file beside `path`, flushes it to the disk and renames it
    // over `path`, with the permissions of the file it replaces. A file nobody may write is not
    // replaced. Temporary files that killed runs left in the folder are removed first. Returns
    // what went wrong, naming `path` ("PATH is read-only", "cannot save PATH: No space left on
    // device"), with the target as it was; empty on success.
    static std::string replace(const std::string& path, std::span<const std::uint8_t> bytes);

private:
    static void _removeStaleTemporaries(const std::string& folder);
};
