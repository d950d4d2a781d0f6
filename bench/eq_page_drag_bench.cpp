// A drag step on the EQ page as the user feels it: the mouse event, the store, the response and
// the repaint of the curve, with the window at 1920 x 1080 offscreen, alone and with two other
// outputs' curves and the phase drawn (and the pair summed), and with a measurement, its predicted
// result, a target and the difference drawn; and a full page repaint.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QMouseEvent>
#include <cmath>
#include <string>

#include "core/base/manual_scheduler.h"
#include "core/measurements/eq_measurements.h"
#include "core/models/equalizer.h"
#include "core/response/eq_curve_overlays.h"
#include "core/store/data_center.h"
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
        // A partner that crosses over to it and a third output with bands of its own.
        DataCenter::activeMode.crossOvers[1] = {2500, -24, 20000, 0};
        DataCenter::activeMode.equalizers[6][4] = {1, 450, 120, 20};
        DataCenter::activeMode.crossOvers[6] = {60, -12, 20000, 0};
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

void dragSteps(benchmark::State& state) {
    auto& s = scene();
    s.curve->repaint();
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

void BM_DragStepToPaintedCurve(benchmark::State& state) {
    dragSteps(state);
}

// The partner and output 6 behind the selected output, and its phase; `sum` adds the pair summed.
void dragWithOverlays(benchmark::State& state, bool sum) {
    auto& overlays = scene().curve->overlays();
    overlays.setPartnerShown(true);
    overlays.setOutputShown(6, true);
    overlays.setPhaseShown(true);
    overlays.setSumShown(sum);
    dragSteps(state);
    overlays.setPartnerShown(false);
    overlays.setOutputShown(6, false);
    overlays.setPhaseShown(false);
    overlays.setSumShown(false);
}

void BM_DragStepWithTwoOverlaysAndPhase(benchmark::State& state) {
    dragWithOverlays(state, false);
}

void BM_DragStepWithTwoOverlaysPhaseAndSum(benchmark::State& state) {
    dragWithOverlays(state, true);
}

// A measurement of 4,096 points with a ripple, a flat target and the difference.
void BM_DragStepWithMeasurementTargetAndDifference(benchmark::State& state) {
    std::string text;
    for (int i = 0; i < 4096; ++i) {
        const double hertz = 15 * std::pow(1500.0, i / 4095.0);
        text += std::to_string(hertz) + '\t' + std::to_string(84 + 5 * std::sin(i / 40.0)) + '\n';
    }
    std::string error;
    const auto measurement = Measurement::parse(text, error);
    auto& measurements = scene().curve->measurements();
    measurements.set(0, *measurement, "bench.txt");
    measurements.setTargetShown(true);
    measurements.setTargetLevel(-3);
    measurements.setDifferenceShown(true);
    dragSteps(state);
    measurements.remove(0);
    measurements.setTargetShown(false);
    measurements.setDifferenceShown(false);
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
BENCHMARK(BM_DragStepWithTwoOverlaysAndPhase)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DragStepWithTwoOverlaysPhaseAndSum)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_DragStepWithMeasurementTargetAndDifference)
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
