// The input/output page as the user feels it, with the window at 1920 x 1080 offscreen: the
// whole window painted again, the input cards turning usable (or grey) as the processor's
// settings say, the views redrawn after one route changed (every view hears the routing
// controller), and switching from one route view to the next.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "core/base/manual_scheduler.h"
#include "core/models/mix.h"
#include "core/store/data_center.h"
#include "offscreen_scene.h"
#include "ui/routing/input_output_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"

namespace {

struct Scene {
    ManualScheduler clock;
    MainWindow window;
    InputOutputPage* page = nullptr;

    Scene() {
        window.resize(1920, 1080);
        window.show();
        window.homePage()->_changeTab(MyHomePage::inputOutputPage);
        page = window.findChild<InputOutputPage*>();
        QApplication::processEvents();
    }
};

Scene* current = nullptr;

// The whole window painted again, as when a dialog over it closes.
void BM_RepaintWholeWindow(benchmark::State& state) {
    auto& s = *current;
    for (auto _ : state) {
        s.window.repaint();
    }
}

void BM_RedrawAfterOneRoute(benchmark::State& state) {
    int step = 0;
    for (auto _ : state) {
        // One cell on and off in turn: a card shown, then hidden again.
        Mix::setPercentage(0, 3, 9, step++ % 2 == 0 ? 100 : 0);
        QApplication::processEvents();
    }
}

void BM_SwitchViews(benchmark::State& state) {
    auto& s = *current;
    int view = 0;
    for (auto _ : state) {
        view = (view + 1) % InputOutputPage::viewCount;
        s.page->_changeTab(view);
        QApplication::processEvents();
    }
}

// The processor's settings arrive and say whether routes may be edited: the input cards turn
// from grey to usable, or back.
void BM_InputsTurnUsable(benchmark::State& state) {
    for (auto _ : state) {
        DataCenter::routeEditable = !DataCenter::routeEditable;
        Mix::notify();
        QApplication::processEvents();
    }
}

BENCHMARK(BM_RepaintWholeWindow)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_InputsTurnUsable)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RedrawAfterOneRoute)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_SwitchViews)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[]) {
    return runOnOffscreenScene(argc, argv, current);
}
