// How long the real window keeps its event loop busy in one piece, from the loop's waking to its
// next wait, through what an installer does: connecting and reading the processor's settings,
// importing a preset, dragging a marker, switching channels, tabs and the language. Run on an X
// server (make bench starts one at 1920 x 1080); the virtual processor answers at the protocol's
// own pace.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QMouseEvent>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "core/config/config7.h"
#include "core/console.h"
#include "core/data_center/data_center.h"
#include "link/bluetooth_le.h"
#include "link/qt_scheduler.h"
#include "link/virtual_plugin.h"
#include "ui/dialogs/device_dialog.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/init_dialog.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/equalizer_page.h"
#include "ui/shell/connection_control.h"
#include "ui/shell/locale_setting.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"
#include "ui/shell/quorvi_app.h"
#include "ui/shell/title_bar.h"
#include "widgets/click_button.h"
#include "widgets/password_field.h"

namespace {

// The busy time of every loop iteration, filed under the phase that was running. The Unix loop
// says "awake" before it delivers the posted events, but the timers, sockets and window-system
// events it wakes for are handled after its wait and before that signal: the iteration starts at
// whichever comes first, "awake" or the first event delivered after the loop said it would wait.
class StallMeter : public QObject {
public:
    explicit StallMeter(QAbstractEventDispatcher& dispatcher) {
        QObject::connect(&dispatcher, &QAbstractEventDispatcher::awake, this, [this] { _wake(); });
        QObject::connect(&dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            if (_busy && !_phase.empty()) {
                _times[_phase].push_back(static_cast<double>(_clock.nsecsElapsed()) / 1e6);
            }
            _busy = false;
        });
        QCoreApplication::instance()->installEventFilter(this);
    }

    void enter(const std::string& phase) {
        _phase = phase;
        _order.push_back(phase);
    }
    void leave() { _phase.clear(); }

    void print() const {
        std::printf("%-22s %8s %10s %10s %10s %10s\n", "phase", "loops", "median ms", "p99 ms",
                    "max ms", "busy ms");
        for (const auto& phase : _order) {
            auto times = _times.count(phase) != 0 ? _times.at(phase) : std::vector<double>{};
            if (times.empty()) {
                std::printf("%-22s %8d\n", phase.c_str(), 0);
                continue;
            }
            std::sort(times.begin(), times.end());
            const auto at = [&times](double share) {
                return times[std::min(times.size() - 1,
                                      static_cast<std::size_t>(share * times.size()))];
            };
            std::printf("%-22s %8zu %10.2f %10.2f %10.2f %10.1f\n", phase.c_str(), times.size(),
                        at(0.5), at(0.99), times.back(),
                        std::accumulate(times.begin(), times.end(), 0.0));
        }
    }

protected:
    bool eventFilter(QObject* /*watched*/, QEvent* /*event*/) override {
        _wake();
        return false;
    }

private:
    void _wake() {
        if (!_busy) {
            _busy = true;
            _clock.start();
        }
    }

    QElapsedTimer _clock;
    bool _busy = false;
    std::string _phase;
    std::vector<std::string> _order;
    std::map<std::string, std::vector<double>> _times;
};

// Runs the loop until `done` answers true or `limitMs` pass; false on the limit. The question is
// asked every 50 ms, so that asking adds few iterations of its own to the counts.
bool waitFor(const std::function<bool()>& done, int limitMs) {
    QElapsedTimer clock;
    clock.start();
    QEventLoop loop;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done() || clock.elapsed() > limitMs) {
            loop.quit();
        }
    });
    poll.start(50);
    loop.exec();
    return done();
}

void pause(int ms) {
    waitFor([] { return false; }, ms);
}

// `step(i)` for i = 0 to count - 1, one every `intervalMs`, each in a loop iteration of its own.
void runSteps(int count, int intervalMs, const std::function<void(int)>& step) {
    QEventLoop loop;
    QTimer timer;
    int done = 0;
    QObject::connect(&timer, &QTimer::timeout, &loop, [&] {
        if (done == count) {
            loop.quit();
            return;
        }
        step(done++);
    });
    timer.start(intervalMs);
    loop.exec();
}

QPointF markerOf(const EqualizerCurve& curve, int band) {
    for (const auto& marker : curve.layout().markers()) {
        if (marker.band == band) {
            return {marker.centre.x, marker.centre.y};
        }
    }
    return {};
}

bool connectDemo(MainWindow& window) {
    window.titleBar()->connectionControl()->button()->click();
    DeviceDialog* devices = nullptr;
    waitFor(
        [&] {
            devices = window.findChild<DeviceDialog*>();
            return devices != nullptr && !devices->results().empty();
        },
        5000);
    if (devices == nullptr || devices->results().empty()) {
        return false;
    }
    devices->pick(0);
    waitFor([&] { return devices->passwordField()->isVisible(); }, 5000);
    devices->passwordField()->setText(QStringLiteral("123456"));
    // The download ends when its dialog has closed over the page with the processor's settings.
    return waitFor(
        [&window] { return DataCenter::initialized && window.findChild<InitDialog*>() == nullptr; },
        30000);
}

// 200 steps of a marker drag, one mouse movement every 8 ms as a 120 Hz pointer moves.
void dragMarker(EqualizerCurve& curve) {
    const auto start = markerOf(curve, 14);
    QTest::mousePress(&curve, Qt::LeftButton, Qt::NoModifier, start.toPoint());
    runSteps(200, 8, [&curve, start](int step) {
        const QPointF at = start + QPointF(step % 100, -(step % 50));
        QMouseEvent move(QEvent::MouseMove, at, curve.mapToGlobal(at), Qt::NoButton, Qt::LeftButton,
                         Qt::NoModifier);
        QApplication::sendEvent(&curve, &move);
    });
    QTest::mouseRelease(&curve, Qt::LeftButton, Qt::NoModifier, start.toPoint());
}

}  // namespace

int main(int argc, char* argv[]) {
    // The plain Unix event loop says when it wakes and when it is about to wait, every time.
    qputenv("QT_NO_GLIB", "1");
    QApplication application(argc, argv);
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        std::fprintf(stderr, "stall_meter: needs an X server (make bench starts one)\n");
        return 1;
    }
    Console::setSink([](const std::string&) {});
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    const QtScheduler scheduler;
    VirtualPlugin plugin;
    BluetoothLE::installPlugin(&plugin);
    QuorviApp app;
    auto& window = app.window();
    window.setGeometry(window.screen()->geometry());
    window.show();
    pause(500);

    StallMeter meter(*QAbstractEventDispatcher::instance());
    std::printf("window %d x %d\n", window.width(), window.height());

    meter.enter("connect and download");
    const bool connected = connectDemo(window);
    meter.leave();
    if (!connected) {
        std::fprintf(stderr, "stall_meter: the virtual processor did not connect\n");
        return 1;
    }
    // The file is written before the loop waits, so that writing it is not counted as importing.
    const auto preset = settings.filePath(QStringLiteral("bench.tuner"));
    Config7::save(preset.toStdString());
    pause(300);
    meter.enter("preset import");
    window.homePage()->importFile(preset);
    waitFor([&] { return window.findChild<ImportDialog*>() == nullptr; }, 30000);
    pause(200);
    meter.leave();

    window.homePage()->_changeTab(MyHomePage::equalizerPage);
    auto* page = window.findChild<EqualizerPage*>();
    pause(300);
    meter.enter("marker drag step");
    const auto before = DataCenter::activeMode.equalizers[DataCenter::selectedChannel][14];
    dragMarker(*page->curve());
    pause(100);
    meter.leave();
    if (DataCenter::activeMode.equalizers[DataCenter::selectedChannel][14] == before) {
        std::fprintf(stderr, "stall_meter: the drag moved no marker\n");
        return 1;
    }

    meter.enter("channel switch");
    runSteps(outputCount, 100, [page](int channel) { page->channelButton(channel)->click(); });
    meter.leave();

    meter.enter("tab switch");
    runSteps(MyHomePage::pageCount, 200,
             [&window](int tab) { window.homePage()->_changeTab(tab); });
    meter.leave();

    meter.enter("language switch");
    runSteps(2, 400, [](int step) {
        step == 0 ? LocaleSetting::chooseChinese() : LocaleSetting::chooseEnglish();
    });
    meter.leave();

    meter.print();
    BluetoothLE::installPlugin(nullptr);
    return 0;
}
