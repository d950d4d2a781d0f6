#pragma once

// A folder of the running test's own under the tests' temporary folder, made if missing. CTest
// runs the tests of one file side by side, so a file of a fixed name in the temporary folder
// itself would be rewritten by one test while another reads it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

inline std::filesystem::path testFolder() {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const auto folder = std::filesystem::path(::testing::TempDir()) /
                        (std::string(test->test_suite_name()) + "." + test->name());
    std::filesystem::create_directories(folder);
    return folder;
}
