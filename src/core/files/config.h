#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/base/bytes.h"
#include "core/files/load_result.h"

// Loading preset files of every version this application reads (5, 6, 7).
class Config {
public:
    Config() = delete;

    // The file's version, or 0 when it is not a preset file; throws RangeError for a file of
    // fewer than six bytes.
    static int readVersion(const std::string& path);
    // Reads the file and loads it with the reader of its version. The store changes only when
    // the result is `loaded`.
    static LoadResult load(const std::string& path);
    static LoadResult load(std::span<const std::uint8_t> bytes);

    // The whole file, or nothing with `error` set ("cannot read PATH: the system's reason").
    static std::optional<Bytes> readFile(const std::string& path, std::string& error);
};
