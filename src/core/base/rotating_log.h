#pragma once

#include <chrono>
#include <cstdint>
#include <fstream>
#include <string>
#include <string_view>

// A text log that stays small: before a line would take the file past its limit, the file
// becomes PATH.1 (replacing the one before) and a fresh PATH starts, so the newest lines are in
// PATH and at most twice the limit is kept. Every line is flushed at once, so that a crash loses
// none. Errors are reasons, never exceptions.
class RotatingLog {
public:
    static constexpr std::uintmax_t defaultLimit = 2 * 1024 * 1024;

    explicit RotatingLog(std::uintmax_t limit = defaultLimit) : _limit(limit) {}

    // Creates the folder and opens `path` to append to what it holds. Returns what went wrong
    // ("cannot write PATH: Not a directory"); empty on success.
    std::string open(const std::string& path);
    // The open file; empty before a successful open.
    const std::string& path() const { return _path; }
    // Writes `line` and a newline. False when it could not be written.
    bool append(std::string_view line);

    // The local time with milliseconds, "2025-09-12 10:30:05.007": the prefix of a line.
    static std::string timestamp(std::chrono::system_clock::time_point time);

private:
    void _rotate();

    std::uintmax_t _limit;
    std::string _path;
    std::ofstream _file;
    std::uintmax_t _size = 0;
};
