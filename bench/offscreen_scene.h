#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <string>

#include "core/base/console.h"
#include "ui/shell/theme.h"

// Runs the registered benchmarks against one scene of screens drawn offscreen: the application
// first, in the window's look (the screens are timed as the user sees them, style and
// all), then the scene (which `current` points to while they run), with the console quiet.
template <class Scene>
int runOnOffscreenScene(int argc, char* argv[], Scene*& current) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Theme::apply(application);
    Console::setSink([](const std::string&) {});
    Scene drawn;
    current = &drawn;
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    current = nullptr;
    return 0;
}
