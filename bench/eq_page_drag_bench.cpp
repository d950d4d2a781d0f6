// A drag step on the EQ page as the user feels it: the mouse event, the store, the response and
// the repaint of the curve, with the window at 1920 x 1080 offscreen; and a full page repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>

#include "core/data_center/data_center.h"
#include "core/manual_scheduler.h"
#include "core/models/equalizer.h"
#include "offscreen_scene.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/equalizer_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"

namespace {

struct Scene {
    ManualScheduler clock;
    MainWindow window;
    EqualizerPage* page = nullptr;
    EqualizerCurve* curve = nullptr;

    Scene() {
        auto& bands = DataCenter::activeMode.equalizers[0];
        for (std::size_t b = 0; b < bands.size(); ++b) {
            bands[b].enabled = 1;
            bands[b].gain = static_cast<int>((b % 7) * 150) - 450;
        }
        DataCenter::activeMode.crossOvers[0] = {80, -24, 12000, -18};
        window.resize(1920, 1080);
        window.show();
        window.homePage()->_changeTab(MyHomePage::equalizerPage);
        page = window.findChild<EqualizerPage*>();
        curve = page->curve();
        Equalizer::selectChannel(0);
        QApplication::processEvents();
        curve->repaint();
    }

    void send(QEvent::Type type, QPointF at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, curve->mapToGlobal(at),
                          type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(curve, &event);
    }
};

Scene* current = nullptr;

Scene& scene() {
    return *current;
}

void BM_DragStepToPaintedCurve(benchmark::State& state) {
    auto& s = scene();
    QPointF marker;
    for (const auto& m : s.curve->layout().markers()) {
        if (m.band == 18) {
            marker = QPointF(m.centre.x, m.centre.y);
        }
    }
    s.send(QEvent::MouseButtonPress, marker, Qt::LeftButton);
    int step = 0;
    for (auto _ : state) {
        const QPointF at(marker.x() + (step % 200) - 100, marker.y() + (step % 40) - 20);
        ++step;
        s.send(QEvent::MouseMove, at, Qt::LeftButton);
        s.curve->repaint();
    }
    s.send(QEvent::MouseButtonRelease, marker, Qt::NoButton);
}

void BM_FullPageRepaint(benchmark::State& state) {
    auto& s = scene();
    for (auto _ : state) {
        s.page->repaint();
    }
}

BENCHMARK(BM_DragStepToPaintedCurve)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_FullPageRepaint)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

int main(int argc, char* argv[]) {
    return runOnOffscreenScene(argc, argv, current);
}
