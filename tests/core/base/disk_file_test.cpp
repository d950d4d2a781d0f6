/*
 * Exercises DiskFile::read and DiskFile::replace on a real folder per test, checking that every
 * failure comes back as text with the system's reason and that a failed replacement leaves the old
 * file as it was. The fixture reads files back through DiskFile::read, gets permission bits with
 * stat, and lists the folder so a test can show no temporary file stayed behind. The last test
 * caps the process's file size with setrlimit so that a save fails after every possible number of
 * bytes.
 */
#include "core/base/disk_file.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "core/base/console_capture.h"
#include "core/files/config7.h"
#include "support/store_filler.h"

namespace {

namespace fs = std::filesystem;

class DiskFileTest : public ::testing::Test {
protected:
    DiskFileTest() { fs::create_directories(folder); }
    ~DiskFileTest() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    static void write(const std::string& file, const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    }
    static std::string text(const std::string& file) {
        std::string reason;
        const auto bytes = DiskFile::read(file, reason);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "unreadable: " + reason;
    }
    static unsigned mode(const std::string& file) {
        // If stat fails, the zeroed status stays, so a missing file reads as mode 0.
        struct stat status {};
        ::stat(file.c_str(), &status);
        return status.st_mode & 07777;
    }
    // Only the files a test made: no temporary file is left behind.
    std::vector<std::string> files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    const ConsoleCapture console;
    fs::path folder = fs::path(::testing::TempDir()) /
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

// A folder, a drive that fails while it is read, a file that is not there: a reason each.
TEST_F(DiskFileTest, ReadErrorsAreReasonsNotExceptions) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {folder.string(), "Is a directory"},
        {"/proc/self/mem", "Input/output error"},
        {path("absent"), "No such file or directory"},
        {path("absent/inside"), "No such file or directory"},
    };
    for (const auto& [file, expected] : cases) {
        std::string reason;
        EXPECT_FALSE(DiskFile::read(file, reason).has_value()) << file;
        EXPECT_EQ(reason, expected) << file;
    }
    // A 200000-byte file must come back with every byte.
    write(path("a"), std::string(200000, 'x'));
    EXPECT_EQ(text(path("a")).size(), 200000U);
}

TEST_F(DiskFileTest, AReplacementKeepsWhatTheUserSetOnTheFile) {
    struct Case {
        const char* name;
        unsigned before;  // 0: no file yet
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"new", 0, ""},
        {"shared", 0640, ""},
        {"private", 0600, ""},
        {"owner-read-only", 0400, "is read-only"},
        {"read-only", 0444, "is read-only"},
    };
    const std::string fresh = "new contents";
    for (const auto& c : cases) {
        const auto file = path(c.name);
        if (c.before != 0) {
            write(file, "old contents");
            ::chmod(file.c_str(), c.before);
        }
        const auto error = DiskFile::replace(
            file, std::span(reinterpret_cast<const std::uint8_t*>(fresh.data()), fresh.size()));
        if (c.expected.empty()) {
            EXPECT_EQ(error, "") << c.name;
            EXPECT_EQ(text(file), fresh) << c.name;
            // umask can only be read by setting it, so it is set to 0 and put straight back; a new
            // file should get 0666 less the mask, for example 0644 with mask 022.
            const mode_t mask = ::umask(0);
            ::umask(mask);
            EXPECT_EQ(mode(file), c.before != 0 ? c.before : (0666 & ~mask)) << c.name;
        } else {
            EXPECT_EQ(error, file + " " + c.expected) << c.name;
            EXPECT_EQ(text(file), "old contents") << c.name;
            EXPECT_EQ(mode(file), c.before) << c.name;
        }
    }
    // Only the five named files are left, so neither the successful nor the refused replacements
    // left a temporary file.
    EXPECT_EQ(files(), (std::vector<std::string>{"new", "owner-read-only", "private", "read-only",
                                                 "shared"}));
}

TEST_F(DiskFileTest, FailuresNameTheUsersPathWithTheSystemsReason) {
    const Bytes bytes = {1, 2, 3};
    // Each message gives the path as the caller passed it, then the system's error text.
    EXPECT_EQ(DiskFile::replace(folder.string(), bytes),
              "cannot save " + folder.string() + ": Is a directory");
    EXPECT_EQ(DiskFile::replace(path("absent/x.tuner"), bytes),
              "cannot save " + path("absent/x.tuner") + ": No such file or directory");
    // A name of 252 bytes still leaves room for the temporary file beside it.
    const auto longest = path(std::string(246, 'n') + ".tuner");
    EXPECT_EQ(DiskFile::replace(longest, bytes), "");
    EXPECT_EQ(text(longest), "\x01\x02\x03");
}

TEST_F(DiskFileTest, TemporaryFilesOfKilledRunsGoWithTheNextSave) {
    // No process has the largest possible id; a name of another pattern is the user's.
    write(path(".kestovar-4194304-a1b2c3.part"), "left by a killed run");
    write(path(".kestovar-notes.part"), "the user's");
    // The part file carrying this process's own id must survive the save, as the listing below
    // shows.
    write(path(".kestovar-" + std::to_string(::getpid()) + "-zzzzzz.part"), "this run's");
    EXPECT_EQ(DiskFile::replace(path("x.tuner"), Bytes{1}), "");
    EXPECT_EQ(files(),
              (std::vector<std::string>{".kestovar-" + std::to_string(::getpid()) + "-zzzzzz.part",
                                        ".kestovar-notes.part", "x.tuner"}));
}

// A drive that takes N bytes and then no more, for every N short of the whole preset: the save
// fails with the system's reason, the previous preset is intact and nothing else is left.
TEST_F(DiskFileTest, ADriveThatFailsAfterAnyNumberOfBytesLeavesThePreviousPresetIntact) {
    StoreFiller(3).fill();
    const auto file = path("kept.tuner");
    ASSERT_TRUE(Config7::save(file).ok());
    const auto previous = text(file);
    StoreFiller(4).fill();
    // The new encoding is exactly as long as the saved file, so every n below is short of a
    // complete file.
    const auto size = Config7::encode().size();
    ASSERT_EQ(size, previous.size());

    rlimit limit{};
    ::getrlimit(RLIMIT_FSIZE, &limit);
    const auto original = limit;
    // With SIGXFSZ ignored, going past the limit makes the write fail with File too large instead
    // of ending the process.
    const auto ignored = ::signal(SIGXFSZ, SIG_IGN);
    for (std::size_t n = 0; n < size; ++n) {
        // With n = 0 even the first byte is refused; with n = size - 1 only the last one is.
        limit.rlim_cur = n;
        ::setrlimit(RLIMIT_FSIZE, &limit);
        const auto result = Config7::save(file);
        ::setrlimit(RLIMIT_FSIZE, &original);
        ASSERT_EQ(result.error, "cannot save " + file + ": File too large") << n;
        ASSERT_EQ(text(file), previous) << n;
        ASSERT_EQ(files(), std::vector<std::string>{"kept.tuner"}) << n;
    }
    ::signal(SIGXFSZ, ignored);
    // Without the limit the same save succeeds and the file changes, so the failures above came
    // from the limit alone.
    EXPECT_TRUE(Config7::save(file).ok());
    EXPECT_NE(text(file), previous);
}

}  // namespace
