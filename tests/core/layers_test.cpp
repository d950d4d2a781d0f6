// The rooms of the sources keep their doors: the protocol and the file formats decode into
// values and call no controller; the core has no Qt and knows nothing above it; the link has no
// screens.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

struct Rule {
    const char* folder;
    std::vector<std::string> forbidden;
};

// Every include of `folder` (below src) that starts with a forbidden text, as "file: include".
std::vector<std::string> breaches(const Rule& rule) {
    std::vector<std::string> found;
    const auto root = std::filesystem::path(KESTOVAR_SOURCE_DIR);
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root / rule.folder)) {
        if (!entry.is_regular_file()) {
            continue;
        }
        std::ifstream file(entry.path());
        for (std::string line; std::getline(file, line);) {
            if (line.rfind("#include ", 0) != 0) {
                continue;
            }
            const auto included = line.substr(10);
            for (const auto& forbidden : rule.forbidden) {
                if (included.rfind(forbidden, 0) == 0) {
                    found.push_back(std::filesystem::relative(entry.path(), root).string() + ": " +
                                    line);
                }
            }
        }
    }
    return found;
}

TEST(Layers, EachFolderIncludesOnlyWhatItsRoomMay) {
    const std::vector<Rule> rules = {
        {"core/message", {"core/models/"}},
        {"core/message2", {"core/models/"}},
        {"core/config", {"core/models/"}},
        {"core/data_center", {"core/models/"}},
        {"core", {"Q", "link/", "widgets/", "ui/", "cli/"}},
        {"link", {"QWidget", "QtWidgets", "widgets/", "ui/", "cli/"}},
        {"widgets", {"ui/", "cli/"}},
    };
    for (const auto& rule : rules) {
        EXPECT_EQ(breaches(rule), std::vector<std::string>{}) << rule.folder;
    }
}

}  // namespace
