// The rooms of the sources keep their doors: the core's foundation knows no other room; the
// protocol, the store and the file formats decode into values and call no controller; the core
// has no Qt and knows nothing above it; the link and the audio have no screens and know nothing
// of each other; the screens share helpers, not the window.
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
        {"core/base",
         {"core/protocol/", "core/store/", "core/files/", "core/models/", "core/response/",
          "core/measurements/"}},
        {"core/store", {"core/protocol/", "core/files/", "core/models/"}},
        {"core/protocol", {"core/files/", "core/models/", "core/response/", "core/measurements/"}},
        {"core/files", {"core/models/", "core/response/", "core/measurements/"}},
        {"core", {"Q", "link/", "audio/", "widgets/", "ui/", "cli/"}},
        {"link", {"QWidget", "QtWidgets", "widgets/", "ui/", "cli/", "audio/"}},
        {"audio", {"QWidget", "QtWidgets", "widgets/", "ui/", "cli/", "link/"}},
        {"widgets", {"ui/", "cli/"}},
        {"ui/eq", {"ui/shell/"}},
        {"ui/routing", {"ui/shell/"}},
        {"ui/delay", {"ui/shell/"}},
        {"ui/surround", {"ui/shell/"}},
        {"ui/about", {"ui/shell/"}},
        {"ui/dialogs", {"ui/shell/"}},
        {"ui/common", {"ui/shell/"}},
    };
    for (const auto& rule : rules) {
        EXPECT_EQ(breaches(rule), std::vector<std::string>{}) << rule.folder;
    }
}

}  // namespace
