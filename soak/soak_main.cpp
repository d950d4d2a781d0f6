// kestovar-soak [SECONDS [SEED]]: random work against the virtual processor for SECONDS of wall
// time (60 by default), then the figures; exit status 1 when a check failed.
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "soak/soak_driver.h"
#include "ui/shell/guarded_application.h"
#include "ui/shell/main_window.h"

namespace {

// More than this after the warm-up is a leak, not a cache filling up.
constexpr double memoryGrowthLimitMb = 5.0;

}  // namespace

// Exit status 2 means the arguments could not be used, 1 means a check failed or memory grew too
// much, and 0 means the soak passed.
int main(int argc, char* argv[]) {
    // The offscreen platform is chosen only when none is set, so the window can be shown without a
    // display while a caller's own choice still stands.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    GuardedApplication application(argc, argv);
    const QTemporaryDir folder;
    // Settings written during the soak go to the temporary folder rather than the user's own, and
    // the folder is removed when `folder` goes out of scope at the end of main.
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, folder.path());
    // atof gives 0 for text that is not a number, so "abc", "0" or a negative count all reach the
    // usage check below and end with status 2.
    const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
    const auto seed =
        argc > 2 ? static_cast<std::uint32_t>(std::strtoul(argv[2], nullptr, 10)) : 1U;
    if (seconds <= 0) {
        std::fprintf(stderr, "usage: kestovar-soak [SECONDS [SEED]]\n");
        return 2;
    }

    ManualScheduler clock;
    MainWindow window;
    window.resize(MainWindow::minimumWindowSize);
    window.show();
    SoakDriver driver(clock, window, seed, folder.path().toStdString());
    bool passed = driver.run(seconds);
    const auto& f = driver.figures();
    // Growth is measured from the warm-up, not from start-up: 42.0 MB after warm-up and 48.5 MB at
    // the end gives +6.5 MB, which fails the limit below.
    const double growth = f.memoryAtEndMb - f.memoryAfterWarmUpMb;
    std::printf("soak: %.0f s, seed %u\n", seconds, seed);
    std::printf("  edits %llu (undo/redo %llu), frames %llu\n",
                static_cast<unsigned long long>(f.edits), static_cast<unsigned long long>(f.undos),
                static_cast<unsigned long long>(f.frames));
    std::printf(
        "  drops survived %llu, imports %llu (%llu cut off), store checks %llu, sync questions "
        "%llu\n",
        static_cast<unsigned long long>(f.drops), static_cast<unsigned long long>(f.imports),
        static_cast<unsigned long long>(f.cutImports), static_cast<unsigned long long>(f.checks),
        static_cast<unsigned long long>(f.syncs));
    std::printf("  memory %.1f MB after warm-up, %.1f MB at the end (%+.1f MB)\n",
                f.memoryAfterWarmUpMb, f.memoryAtEndMb, growth);
    for (const auto& failure : driver.failures()) {
        std::printf("  FAILED: %s\n", failure.c_str());
    }
    // The memory check is made even when the driver passed, so a run can fail on growth alone.
    if (growth >= memoryGrowthLimitMb) {
        std::printf("  FAILED: memory grew by %.1f MB\n", growth);
        passed = false;
    }
    return passed ? 0 : 1;
}
