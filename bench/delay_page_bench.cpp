// The delay page as the user feels it, with the window at 1920 x 1080 offscreen: one step of a
// group of four outputs (the store, the history and the four boxes redrawn), and the page redrawn
// when the processor's names change.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCheckBox>
#include <QToolButton>

#include "core/base/manual_scheduler.h"
#include "core/models/device.h"
#include "core/store/data_center.h"
#include "offscreen_scene.h"
#include "ui/delay/delay_phase_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"
#include "widgets/delay_tuning_digit_box.h"

namespace {

struct Scene {
    ManualScheduler clock;
    MainWindow window;
    DelayPhasePage* page = nullptr;

    Scene() {
        window.resize(1920, 1080);
        window.show();
        window.homePage()->_changeTab(MyHomePage::delayPhasePage);
        page = window.findChild<DelayPhasePage*>();
        for (const int channel : {0, 1, 2, 3}) {
            page->groupBox(channel)->setChecked(true);
        }
        QApplication::processEvents();
        page->repaint();
    }
};

Scene* current = nullptr;

void BM_GroupDelayStep(benchmark::State& state) {
    auto& s = *current;
    int step = 0;
    for (auto _ : state) {
        // Up and down in turn, so that no output reaches a limit.
        auto* box = s.page->delayBox(1);
        (step++ % 2 == 0 ? box->plusButton() : box->minusButton())->click();
        // What the step made dirty is painted.
        QApplication::processEvents();
    }
}

void BM_RedrawForNewNames(benchmark::State& state) {
    int round = 0;
    for (auto _ : state) {
        for (std::size_t channel = 0; channel < outputCount; ++channel) {
            DataCenter::outputNames[channel] =
                (round % 2 == 0 ? "Door " : "Dash ") + std::to_string(channel);
        }
        ++round;
        Device::notify();
        QApplication::processEvents();
    }
}

BENCHMARK(BM_GroupDelayStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_RedrawForNewNames)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[]) {
    return runOnOffscreenScene(argc, argv, current);
}
