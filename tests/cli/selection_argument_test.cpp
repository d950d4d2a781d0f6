/*
 * Checks how SelectionArgument turns command-line text into a mode index or an output channel, and
 * how it lists the accepted forms. A mode is 0 to 5 or Mode 1 to Mode 6 in any case, the name
 * counting from one; a channel is 0 to 15, a default name 1L to 8R, or a name held in
 * DataCenter::outputNames.
 */
#include "cli/selection_argument.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/store/data_center.h"

namespace {

TEST(SelectionArgumentTest, ModeIsANumberFromZeroOrTheNameFromOne) {
    const std::vector<std::pair<std::string, int>> accepted = {
        {"0", 0},      {"5", 5},      {"Mode 1", 0}, {"Mode 3", 2},
        {"Mode 6", 5}, {"mode 4", 3}, {"MODE 2", 1},
    };
    for (const auto& [text, mode] : accepted) {
        EXPECT_EQ(SelectionArgument::mode(text), mode) << "'" << text << "'";
    }
    // Extra or missing spaces, a sign, trailing text and values out of range are all refused; the
    // eleven-digit number must not wrap round into an accepted index.
    const std::vector<std::string> refused = {
        "6",  "-1", "Mode 0", "Mode 7", "Mode3", "Mode  3", " 2",
        "2 ", "+2", "2x",     "",       "1L",    "Mode 1 ", "99999999999",
    };
    for (const auto& text : refused) {
        EXPECT_EQ(SelectionArgument::mode(text), std::nullopt) << "'" << text << "'";
    }
}

TEST(SelectionArgumentTest, ChannelIsANumberFromZeroOrTheDefaultOutputName) {
    // Default names go in pairs: nL is 2(n-1) and nR is 2(n-1)+1, so 5R is 9 and 8R is 15; a
    // leading zero in a number is allowed.
    const std::vector<std::pair<std::string, int>> accepted = {
        {"0", 0},  {"1", 1},  {"07", 7},  {"15", 15}, {"1L", 0},  {"1R", 1},
        {"2L", 2}, {"5R", 9}, {"8R", 15}, {"1l", 0},  {"8r", 15},
    };
    for (const auto& [text, channel] : accepted) {
        EXPECT_EQ(SelectionArgument::channel(text), channel) << "'" << text << "'";
    }
    const std::vector<std::string> refused = {
        "16", "-1", "9L", "0L", "L1", "1 L", "1LR", "", "Mode 1", "1L ",
    };
    for (const auto& text : refused) {
        EXPECT_EQ(SelectionArgument::channel(text), std::nullopt) << "'" << text << "'";
    }
}

TEST(SelectionArgumentTest, TheChoicesListEveryAcceptedName) {
    EXPECT_EQ(SelectionArgument::modeChoices(),
              "0 to 5 or one of Mode 1, Mode 2, Mode 3, Mode 4, Mode 5, Mode 6 (in any case)");
    EXPECT_EQ(SelectionArgument::channelChoices(),
              "0 to 15 or one of 1L, 1R, 2L, 2R, 3L, 3R, 4L, 4R, 5L, 5R, 6L, 6R, 7L, 7R, 8L, 8R "
              "(in any case)");
}

// The names the export prints, which the preset or the processor gave the outputs, are taken
// too; a default name still reaches its output even when another output carries it as its own.
TEST(SelectionArgumentTest, ChannelIsAlsoTheOutputsOwnName) {
    DataCenter::outputNames[4] = "Mid L";
    // Output 6 takes a default name as its own, yet 1L still resolves to 0 below, so the default
    // name wins.
    DataCenter::outputNames[6] = "1L";
    EXPECT_EQ(SelectionArgument::channel("Mid L"), 4);
    EXPECT_EQ(SelectionArgument::channel("mid l"), 4);
    EXPECT_EQ(SelectionArgument::channel("1L"), 0);
    // An output's own name must match whole, with only case ignored.
    EXPECT_EQ(SelectionArgument::channel("Mid"), std::nullopt);
    EXPECT_EQ(SelectionArgument::channel(""), std::nullopt);
    EXPECT_TRUE(SelectionArgument::channelChoices().ends_with(
        "(in any case) or the outputs' own names, Mid L, 1L"));
}

}  // namespace
