/*
 * Reads whole files and replaces them atomically with POSIX calls, reporting failures as system
 * reason strings. A replacement writes a temporary file in the target's folder, named with the
 * process id, then flushes it, renames it over the target and flushes the folder. isStale
 * recognises such names left by processes that no longer exist, so each replace first sweeps them
 * away. Descriptor closes each handle on every exit path.
 */
#include "core/base/disk_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <utility>
#include <vector>

namespace {

// Reads and writes go in 64 KiB pieces.
constexpr std::size_t chunk = 64 * 1024;

std::string systemReason(int error) {
    return std::generic_category().message(error);
}

// A descriptor that closes itself.
class Descriptor {
public:
    explicit Descriptor(int fd) : _fd(fd) {}
    ~Descriptor() {
        if (_fd >= 0) {
            ::close(_fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int get() const { return _fd; }
    bool valid() const { return _fd >= 0; }
    // Closes now, so that a failure to close (data that did not reach the disk) is seen.
    int close() { return ::close(std::exchange(_fd, -1)); }

private:
    int _fd;
};

// 0 when every byte was written, otherwise the error.
int writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked, so the loop continues from where it stopped. A
        // call interrupted by a signal is retried.
        const auto written = ::write(fd, bytes.data(), std::min(bytes.size(), chunk));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            return errno;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return 0;
}

mode_t defaultMode() {
    // umask can only be read by setting it, so it is set to 0 and at once restored. With a mask of
    // 022 a new file gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

// A temporary name of a run that is still going, or of this one, is left alone.
bool isStale(const std::string& name) {
    const auto prefix = DiskFile::temporaryPrefix;
    const auto suffix = DiskFile::temporarySuffix;
    // The name must hold something between prefix and suffix, as in ".kestovar-4242-a1b2c3.part".
    if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
        !name.ends_with(suffix)) {
        return false;
    }
    const auto dash = name.find('-', prefix.size());
    if (dash == std::string::npos || dash == prefix.size()) {
        return false;
    }
    const auto digits = name.substr(prefix.size(), dash - prefix.size());
    // Only plain digits count, and at most nine of them, which keeps the number within stol and
    // pid_t.
    if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
        return false;
    }
    const auto pid = static_cast<pid_t>(std::stol(digits));
    // Signal 0 only probes. ESRCH means no such process. EPERM means one exists under another
    // user, so its file is kept.
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

}  // namespace

std::optional<Bytes> DiskFile::read(const std::string& path, std::string& reason) {
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        reason = systemReason(errno);
        return std::nullopt;
    }
    Bytes bytes;
    std::vector<std::uint8_t> buffer(chunk);
    for (;;) {
        const auto count = ::read(file.get(), buffer.data(), buffer.size());
        // A read of 0 marks end of file. Interrupted reads are retried; any other error returns
        // nothing with the reason set.
        if (count == 0) {
            return bytes;
        }
        if (count < 0) {
            if (errno == EINTR) {
                continue;
            }
            reason = systemReason(errno);
            return std::nullopt;
        }
        bytes.insert(bytes.end(), buffer.begin(), buffer.begin() + count);
    }
}

std::string DiskFile::replace(const std::string& path, std::span<const std::uint8_t> bytes) {
    const auto cannot = [&path](int error) {
        return "cannot save " + path + ": " + systemReason(error);
    };
    const std::filesystem::path target(path);
    // A bare file name has no parent path, so the folder is the current one.
    const auto folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
    _removeStaleTemporaries(folder);

    mode_t mode = defaultMode();
    struct stat existing {};
    // An existing target lends its permission bits to the new file. A missing one (ENOENT) gets
    // the default mode. Any other stat failure stops before anything is written.
    if (::stat(path.c_str(), &existing) == 0) {
        if (S_ISDIR(existing.st_mode)) {
            return cannot(EISDIR);
        }
        // The mode bits and not access(): a file its owner made read-only stays so for root too.
        if ((existing.st_mode & 0222) == 0 || ::access(path.c_str(), W_OK) != 0) {
            return path + " is read-only";
        }
        mode = existing.st_mode & 07777;
    } else if (errno != ENOENT) {
        return cannot(errno);
    }

    auto name = folder + "/" + std::string(temporaryPrefix) + std::to_string(::getpid()) +
                "-XXXXXX" + std::string(temporarySuffix);
    // mkstemps replaces the six X's with unique characters, leaves the given suffix length alone
    // and creates the file exclusively.
    Descriptor file(::mkstemps(name.data(), static_cast<int>(temporarySuffix.size())));
    if (!file.valid()) {
        return cannot(errno);
    }
    // From here on every failure removes the temporary, leaving the target untouched.
    const auto fail = [&](int error) {
        ::unlink(name.c_str());
        return cannot(error);
    };
    if (const int error = writeAll(file.get(), bytes); error != 0) {
        return fail(error);
    }
    // The mode is set before the rename, so the file never appears at path with the wrong
    // permissions. fsync and an explicit close bring write errors to light.
    if (::fchmod(file.get(), mode) != 0 || ::fsync(file.get()) != 0 || file.close() != 0) {
        return fail(errno);
    }
    if (::rename(name.c_str(), path.c_str()) != 0) {
        return fail(errno);
    }
    // The rename itself reaches the disk with the folder.
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // A folder that cannot be opened or synced is not reported, since the new contents are already
    // in place.
    if (directory.valid()) {
        ::fsync(directory.get());
    }
    return {};
}

void DiskFile::_removeStaleTemporaries(const std::string& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entry(folder, error);
    // An iteration error, such as an unreadable folder, ends the sweep quietly. Removal errors are
    // ignored too.
    for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
        if (isStale(entry->path().filename().string())) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}
