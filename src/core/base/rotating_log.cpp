/*
 * Appends flushed lines to a log file and counts the bytes written, to decide when to rotate. open
 * must succeed first. If a rotation cannot reopen the file, append returns false.
 */
#include "core/base/rotating_log.h"

#include <cerrno>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <system_error>

std::string RotatingLog::open(const std::string& path) {
    const auto cannot = [&path](const std::string& reason) {
        return "cannot write " + path + ": " + reason;
    };
    const auto folder = std::filesystem::path(path).parent_path();
    std::error_code error;
    if (!folder.empty()) {
        std::filesystem::create_directories(folder, error);
        if (error) {
            return cannot(error.message());
        }
    }
    _file.open(path, std::ios::app | std::ios::binary);
    if (!_file.is_open()) {
        return cannot(std::generic_category().message(errno));
    }
    // The count starts from the existing size, so a reopened log rotates at the same point. If the
    // size cannot be read, it starts at zero.
    const auto size = std::filesystem::file_size(path, error);
    _size = error ? 0 : size;
    _path = path;
    return {};
}

bool RotatingLog::append(std::string_view line) {
    const auto bytes = line.size() + 1;
    // A line longer than the limit still goes into a file of its own.
    if (_size > 0 && _size + bytes > _limit) {
        _rotate();
    }
    if (!_file.is_open()) {
        return false;
    }
    _file << line << '\n';
    _file.flush();
    _size += bytes;
    // good() tells whether both the write and the flush worked.
    return _file.good();
}

void RotatingLog::_rotate() {
    _file.close();
    std::error_code ignored;
    // Should the rename fail, the file starts afresh all the same: it stays within its limit.
    std::filesystem::rename(_path, _path + ".1", ignored);
    _file.open(_path, std::ios::trunc | std::ios::binary);
    _size = 0;
}

std::string RotatingLog::timestamp(std::chrono::system_clock::time_point time) {
    const auto whole = std::chrono::floor<std::chrono::seconds>(time);
    const auto milliseconds =
        std::chrono::duration_cast<std::chrono::milliseconds>(time - whole).count();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(whole);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[40];
    const auto length = std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    // strftime returns the length it wrote, so the milliseconds go right after it: 7 ms shows as
    // ".007".
    std::snprintf(text + length, sizeof text - length, ".%03d", static_cast<int>(milliseconds));
    return text;
}
