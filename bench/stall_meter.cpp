// How long the real window keeps its event loop busy in one piece, from the loop's waking to the
// next time it really sleeps, through what an installer does: connecting and reading the
// processor's settings, importing a preset, dragging a marker, clicking channels and tabs with the
// mouse (moved over the button, pressed, released, as the window system delivers them) and
// switching the language. Run on an X server (make bench starts one at 1920 x 1080); the virtual
// processor answers at the protocol's own pace.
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

#include "core/base/console.h"
#include "core/files/config7.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "link/qt_scheduler.h"
#include "link/virtual_plugin.h"
#include "ui/common/locale_setting.h"
#include "ui/dialogs/device_dialog.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/init_dialog.h"
#include "ui/eq/analyser_panel.h"
#include "ui/eq/audio_device_box.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/equalizer_page.h"
#include "ui/shell/connection_control.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"
#include "ui/shell/quorvi_app.h"
#include "ui/shell/title_bar.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/password_field.h"

namespace {

// The busy time of every stretch of work, filed under the phase that was running. The Unix loop
// says "awake" before it delivers the posted events, but the timers, sockets and window-system
// events it wakes for are handled after its wait and before that signal: a stretch starts at
// whichever comes first, "awake" or the first event delivered after the loop said it would wait.
// It ends when the loop next sleeps: a wait that the loop leaves at once (a timer already due, a
// repaint asked for by the click just handled) is no rest, and the stretch goes on through it.
class StallMeter : public QObject {
public:
    // A wait shorter than this is the loop looking for more work, not sleeping.
    static constexpr qint64 restNs = 300'000;

    explicit StallMeter(QAbstractEventDispatcher& dispatcher) {
        _clock.start();
        QObject::connect(&dispatcher, &QAbstractEventDispatcher::awake, this, [this] { _wake(); });
        QObject::connect(&dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, [this] {
            _waiting = true;
            _waitStart = _clock.nsecsElapsed();
        });
        QCoreApplication::instance()->installEventFilter(this);
    }

    void enter(const std::string& phase) {
        _phase = phase;
        _order.push_back(phase);
    }
    void leave() { _phase.clear(); }

    void print() {
        if (_busy && _waiting) {
            _close();
        }
        std::printf("%-22s %8s %10s %10s %10s %10s\n", "phase", "stretches", "median ms", "p99 ms",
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
        if (!std::exchange(_waiting, false)) {
            if (!_busy) {
                _start();
            }
            return;
        }
        if (_busy && _clock.nsecsElapsed() - _waitStart < restNs) {
            return;
        }
        if (_busy) {
            _close();
        }
        _start();
    }

    void _start() {
        _busy = true;
        _stretchStart = _clock.nsecsElapsed();
        _stretchPhase = _phase;
    }

    // The stretch ends where the loop began to sleep, and counts for the phase it began in.
    void _close() {
        _busy = false;
        if (!_stretchPhase.empty()) {
            _times[_stretchPhase].push_back(static_cast<double>(_waitStart - _stretchStart) / 1e6);
        }
    }

    QElapsedTimer _clock;
    qint64 _stretchStart = 0;
    qint64 _waitStart = 0;
    bool _waiting = false;
    bool _busy = false;
    std::string _phase;
    std::string _stretchPhase;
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

// A click as the window system delivers one: the pointer comes over the button (which lights up
// under it), and 40 ms later the button is pressed and 60 ms after that released.
void clickLikeAUser(QWidget* button) {
    auto* window = button->window()->windowHandle();
    const QPoint at = button->mapTo(button->window(), button->rect().center());
    QTest::mouseMove(window, at);
    QTimer::singleShot(40, [window, at] {
        QTest::mousePress(window, Qt::LeftButton, Qt::NoModifier, at);
        QTimer::singleShot(
            60, [window, at] { QTest::mouseRelease(window, Qt::LeftButton, Qt::NoModifier, at); });
    });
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

    // Every page shown for the first time, by a click on its tab.
    const auto clickTabs = [&window](int tab) {
        clickLikeAUser(window.homePage()->tab((tab + 1) % MyHomePage::pageCount));
    };
    meter.enter("tab click, first visit");
    runSteps(MyHomePage::pageCount, 300, clickTabs);
    pause(300);
    meter.leave();

    clickLikeAUser(window.homePage()->tab(MyHomePage::equalizerPage));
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

    meter.enter("channel click");
    runSteps(outputCount, 300, [page](int channel) {
        clickLikeAUser(page->channelButton((channel + 1) % outputCount));
    });
    pause(300);
    meter.leave();

    meter.enter("tab click");
    runSteps(MyHomePage::pageCount, 300, clickTabs);
    pause(300);
    meter.leave();

    // The analyser on the curve with the application's noise, on the system's default devices
    // (make bench gives it a daemon of its own whose microphone hears what is played).
    clickLikeAUser(window.homePage()->tab(MyHomePage::equalizerPage));
    pause(300);
    page->openAnalyser();
    auto* analyser = page->analyserPanel();
    if (analyser->inputBox()->device().isNull() || analyser->outputBox()->device().isNull()) {
        std::printf("analyser: no audio devices, left out\n");
    } else {
        QElapsedTimer clock;
        std::vector<qint64> shown;
        const auto counting = QObject::connect(analyser, &AnalyserPanel::spectrumShown,
                                               [&] { shown.push_back(clock.elapsed()); });
        clock.start();
        analyser->start();
        // The devices take a moment to start; the rate counts from the first spectrum.
        waitFor([&] { return !shown.empty(); }, 10000);
        meter.enter("analyser");
        pause(4000);
        meter.leave();
        QObject::disconnect(counting);
        const double seconds =
            shown.empty() ? 0 : static_cast<double>(shown.back() - shown.front()) / 1000;
        std::printf("analyser: %.1f spectra a second\n",
                    seconds > 0 ? static_cast<double>(shown.size() - 1) / seconds : 0.0);
    }
    analyser->dismiss();
    // Back to the page the tab clicks ended on, where the language switch is measured.
    clickLikeAUser(window.homePage()->tab(0));
    pause(300);

    meter.enter("language switch");
    runSteps(2, 400, [](int step) {
        step == 0 ? LocaleSetting::chooseChinese() : LocaleSetting::chooseEnglish();
    });
    meter.leave();

    meter.print();
    BluetoothLE::installPlugin(nullptr);
    return 0;
}
