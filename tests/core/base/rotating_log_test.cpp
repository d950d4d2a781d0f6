/*
 * Checks RotatingLog, which appends each line plus a newline to a file. When the next line would
 * push the file past its byte limit, the current file becomes a ".1" sibling and a fresh file is
 * started. open returns an error text that is empty on success; after a failed open, path is empty
 * and append returns false. timestamp renders a time point as local time to the millisecond. Every
 * fixture test works in a temporary folder named after the running test, created before the test
 * and removed after it.
 */
#include "core/base/rotating_log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

class RotatingLogTest : public ::testing::Test {
protected:
    RotatingLogTest() { fs::create_directories(folder); }
    ~RotatingLogTest() override { fs::remove_all(folder); }

    std::string path(const std::string& name) const { return (folder / name).string(); }

    // The whole file; empty when there is none.
    std::string text(const std::string& name) const {
        std::ostringstream contents;
        // A file that does not exist gives an empty string here rather than an error. This lets a
        // ".1" file that has not appeared yet be compared with "".
        contents << std::ifstream(path(name), std::ios::binary).rdbuf();
        return contents.str();
    }
    // Lists the folder, or the subfolder given, sorted so the result does not depend on the order
    // in which the directory is read.
    std::vector<std::string> files(const std::string& name = {}) const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder / name)) {
            names.push_back(entry.path().filename().string());
        }
        std::sort(names.begin(), names.end());
        return names;
    }

    fs::path folder = fs::path(::testing::TempDir()) /
                      ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

// Lines of 7 bytes with a limit of 20: two fit, the third starts a new file. A line longer than
// the limit gets a file of its own.
TEST_F(RotatingLogTest, ANewFileStartsBeforeALineWouldPassTheLimit) {
    struct Step {
        std::string line;
        std::string log;
        std::string previous;
    };
    const std::string longLine(25, 'x');
    const std::vector<Step> steps = {
        {"line 1", "line 1\n", ""},
        {"line 2", "line 1\nline 2\n", ""},
        {"line 3", "line 3\n", "line 1\nline 2\n"},
        {"line 4", "line 3\nline 4\n", "line 1\nline 2\n"},
        {"line 5", "line 5\n", "line 3\nline 4\n"},
        {longLine, longLine + "\n", "line 5\n"},
        {"line 6", "line 6\n", longLine + "\n"},
    };
    RotatingLog log(20);
    // The "cache" folder does not exist yet, so a successful open here shows that open creates the
    // missing folders on the way.
    ASSERT_EQ(log.open(path("cache/kestovar.log")), "");
    EXPECT_EQ(log.path(), path("cache/kestovar.log"));
    for (const auto& step : steps) {
        EXPECT_TRUE(log.append(step.line)) << step.line;
        EXPECT_EQ(text("cache/kestovar.log"), step.log) << step.line;
        EXPECT_EQ(text("cache/kestovar.log.1"), step.previous) << step.line;
    }
    // Four rotations have happened, yet the folder still holds only the current file and one ".1".
    // Each rotation replaces the previous backup.
    EXPECT_EQ(files("cache"), (std::vector<std::string>{"kestovar.log", "kestovar.log.1"}));
}

// The next run adds to what the last one left, and counts it towards the limit.
TEST_F(RotatingLogTest, AReopenedFileGrowsUntilItsLimit) {
    struct Case {
        std::string before;
        std::string log;
        std::string previous;
    };
    // "last run\n" is 9 bytes, and 9 + 5 for "next\n" = 14 fits in 20. "the last run's lines\n" is
    // 21 bytes, already over the limit, so the first append rotates it to ".1".
    const std::vector<Case> cases = {
        {"", "next\n", ""},
        {"last run\n", "last run\nnext\n", ""},
        {"the last run's lines\n", "next\n", "the last run's lines\n"},
    };
    for (const auto& c : cases) {
        // Every case starts from an empty folder so that a ".1" left by an earlier case cannot
        // match the expected text.
        fs::remove_all(folder);
        fs::create_directories(folder);
        if (!c.before.empty()) {
            std::ofstream(path("kestovar.log"), std::ios::binary) << c.before;
        }
        RotatingLog log(20);
        ASSERT_EQ(log.open(path("kestovar.log")), "") << c.before;
        EXPECT_TRUE(log.append("next")) << c.before;
        EXPECT_EQ(text("kestovar.log"), c.log) << c.before;
        EXPECT_EQ(text("kestovar.log.1"), c.previous) << c.before;
    }
}

// What cannot be written is a reason naming the file; the log then takes no line.
TEST_F(RotatingLogTest, AFileThatCannotBeWrittenIsAReasonNotAnException) {
    std::ofstream(path("plain")) << "a file, not a folder";
    // "plain" is a regular file, so any path through it fails as not a directory. Opening the test
    // folder itself fails because it is a directory. The reason is the system's message for each
    // failure.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {path("plain/cache/kestovar.log"), "Not a directory"},
        {path("plain/kestovar.log"), "Not a directory"},
        {folder.string(), "Is a directory"},
    };
    for (const auto& [file, reason] : cases) {
        RotatingLog log;
        EXPECT_EQ(log.open(file), "cannot write " + file + ": " + reason);
        EXPECT_EQ(log.path(), "");
        EXPECT_FALSE(log.append("lost")) << file;
    }
    // The failed opens left nothing behind beside "plain".
    EXPECT_EQ(files(), std::vector<std::string>{"plain"});
}

TEST(RotatingLogTimestamp, IsTheLocalTimeToTheMillisecond) {
    std::tm local{};
    local.tm_year = 2025 - 1900;
    local.tm_mon = 9 - 1;
    local.tm_mday = 12;
    local.tm_hour = 10;
    local.tm_min = 30;
    local.tm_sec = 5;
    // A tm_isdst of -1 lets mktime work out daylight saving for that date, so the result is
    // 10:30:05 local time wherever the test runs.
    local.tm_isdst = -1;
    const auto second = std::chrono::system_clock::from_time_t(std::mktime(&local));
    // Milliseconds are padded to three digits: 7 becomes ".007", and 999 stays within the same
    // second.
    for (const auto& [milliseconds, expected] : {std::pair{0, "2025-09-12 10:30:05.000"},
                                                 {7, "2025-09-12 10:30:05.007"},
                                                 {999, "2025-09-12 10:30:05.999"}}) {
        EXPECT_EQ(RotatingLog::timestamp(second + std::chrono::milliseconds(milliseconds)),
                  expected);
    }
}

}  // namespace
