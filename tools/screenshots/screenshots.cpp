// Renders every screen and dialog in English and Chinese, with the virtual processor connected
// and initialised, to PNG files: `make screenshots` writes them to build/screenshots/.
#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <memory>
#include <string_view>
#include <tuple>

#include "core/base/console.h"
#include "core/base/manual_scheduler.h"
#include "core/models/cross_over.h"
#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/models/effect.h"
#include "core/models/equalizer.h"
#include "core/models/preset_import.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "link/virtual_plugin.h"
#include "ui/about/about_page.h"
#include "ui/about/change_password_dialog.h"
#include "ui/common/edit_history.h"
#include "ui/common/locale_setting.h"
#include "ui/delay/delay_phase_page.h"
#include "ui/delay/distances_dialog.h"
#include "ui/delay/impulse_alignment_dialog.h"
#include "ui/dialogs/device_dialog.h"
#include "ui/dialogs/import_again_offer.h"
#include "ui/dialogs/import_dialog.h"
#include "ui/dialogs/init_dialog.h"
#include "ui/dialogs/rename_dialog.h"
#include "ui/dialogs/select_mode_dialog.h"
#include "ui/dialogs/shortcut_help_dialog.h"
#include "ui/dialogs/sync_dialog.h"
#include "ui/eq/analyser_panel.h"
#include "ui/eq/channel_copy_menu.h"
#include "ui/eq/curve_overlay_bar.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/equalizer_page.h"
#include "ui/eq/filter_list_menu.h"
#include "ui/eq/level_match_dialog.h"
#include "ui/eq/match_target_panel.h"
#include "ui/eq/measure_dialog.h"
#include "ui/eq/measurement_bar.h"
#include "ui/eq/paste_dialog.h"
#include "ui/eq/placement_dialog.h"
#include "ui/routing/frequency_mix_dialog.h"
#include "ui/routing/input_output_page.h"
#include "ui/routing/output_columns.h"
#include "ui/routing/route_fragment.h"
#include "ui/shell/ab_compare_bar.h"
#include "ui/shell/connection_control.h"
#include "ui/shell/main_window.h"
#include "ui/shell/my_home_page.h"
#include "ui/shell/quorvi_app.h"
#include "ui/shell/title_bar.h"
#include "ui/surround/panoramic_page.h"
#include "widgets/channel_selector.h"
#include "widgets/channel_selector2.h"
#include "widgets/check_button.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"
#include "widgets/password_field.h"
#include "widgets/switch_button.h"
#include "widgets/toast_overlay.h"

namespace {

class Renderer {
public:
    Renderer(MainWindow& window, ManualScheduler& clock, QString folder)
        : _window(window), _clock(clock), _folder(std::move(folder)) {}

    void advance(int ms) {
        for (int step = 0; step < ms; step += 10) {
            _clock.advance(10);
        }
        QApplication::processEvents();
        // No event loop runs here, so closed dialogs are deleted as the loop would.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window, with the dialogs and messages it holds, and an open drop-down list.
    void shoot(const QString& name) {
        // Fades run on real time.
        QTest::qWait(ToastOverlay::fadeMs + 50);
        auto image = _window.grab();
        QPainter painter(&image);
        // An open drop-down list is a window of its own, over the main one.
        for (auto* popup : QApplication::topLevelWidgets()) {
            if (popup->isVisible() && popup->windowType() == Qt::Popup) {
                popup->render(&painter,
                              popup->mapToGlobal(QPoint(0, 0)) - _window.mapToGlobal(QPoint(0, 0)));
            }
        }
        painter.end();
        const auto file = _folder + QLatin1Char('/') + name + QLatin1Char('_') + _language +
                          QStringLiteral(".png");
        image.save(file);
        std::printf("%s\n", qPrintable(file));
    }

    template <class Dialog>
    Dialog* open() {
        auto* dialog = new Dialog(&_window);
        dialog->setAttribute(Qt::WA_DeleteOnClose);
        dialog->present();
        return dialog;
    }

    void setLanguage(const QString& language) {
        _language = language;
        language == QLatin1String("zh") ? LocaleSetting::chooseChinese()
                                        : LocaleSetting::chooseEnglish();
        QApplication::processEvents();
    }

private:
    MainWindow& _window;
    ManualScheduler& _clock;
    QString _folder;
    QString _language;
};

void connectDemo(Renderer& r, MainWindow& window, bool shootDialogs) {
    // The availability of Bluetooth arrives on the event loop.
    r.advance(10);
    window.titleBar()->connectionControl()->button()->click();
    r.advance(700);
    auto* devices = window.findChild<DeviceDialog*>();
    if (shootDialogs) {
        r.shoot(QStringLiteral("device_dialog"));
    }
    devices->pick(0);
    r.advance(300);
    if (shootDialogs) {
        r.shoot(QStringLiteral("device_dialog_password"));
    }
    devices->passwordField()->setText(QStringLiteral("123456"));
    r.advance(1200);
    if (shootDialogs) {
        r.shoot(QStringLiteral("init_dialog"));
    }
    r.advance(4000);
}

QPointF markerOf(const EqualizerCurve& curve, int band) {
    for (const auto& marker : curve.layout().markers()) {
        if (marker.band == band) {
            return {marker.centre.x, marker.centre.y};
        }
    }
    return {};
}

// A channel with several active bands and both crossovers on, one band dragged (so that undo is
// offered) and another band's values under the mouse.
void showEqualizer(MainWindow& window, bool drag) {
    auto* page = window.findChild<EqualizerPage*>();
    page->channelButton(2)->click();
    QApplication::processEvents();
    auto* curve = page->curve();
    curve->grab();
    if (drag) {
        curve->panDown(markerOf(*curve, 13));
        curve->panUpdate(markerOf(*curve, 13) + QPointF(30, -40));
        curve->panEnd();
        curve->grab();
    }
    curve->hover(markerOf(*curve, 9));
}

// 2R crosses over to 2L at 2.5 kHz, 0.2 ms late; 4L has a high-pass and a few bands.
void prepareOverlays() {
    CrossOver::setLowSlope({2}, -24);
    CrossOver::setLowFrequency({2}, 2500);
    CrossOver::setHighSlope({3}, -24);
    CrossOver::setHighFrequency({3}, 2500);
    CrossOver::setLowSlope({3}, 0);
    Delay::set({3}, 0.1);
    CrossOver::setHighSlope({6}, -12);
    CrossOver::setHighFrequency({6}, 90);
    Equalizer::setGain({6}, 8, 4.5);
    Equalizer::setGain({6}, 24, -6);
}

// The EQ page of 2L with 2R and 4L drawn behind it, the pair summed and the phase; then the menu
// of outputs open. Everything is switched off again afterwards.
void shootOverlays(Renderer& r, MainWindow& window, const QString& name, bool withMenu) {
    window.homePage()->_changeTab(MyHomePage::equalizerPage);
    auto* bar = window.findChild<CurveOverlayBar*>();
    const auto switches = {bar->partnerButton(), bar->sumButton(), bar->phaseButton()};
    for (auto* button : switches) {
        button->click();
    }
    bar->outputAction(6)->trigger();
    r.shoot(name);
    if (withMenu) {
        // Offscreen the menu opens wherever the small virtual screen has room; put it over its
        // button, where the window has room for it.
        auto* button = bar->outputsButton();
        auto* menu = bar->outputsMenu();
        const auto over = button->mapToGlobal(QPoint(0, -menu->sizeHint().height()));
        menu->popup(over);
        menu->move(over);
        r.shoot(name + QStringLiteral("_menu"));
        menu->hide();
    }
    for (auto* button : switches) {
        button->click();
    }
    bar->outputAction(6)->trigger();
}

template <class Dialog>
Dialog* visibleDialog(MainWindow& window) {
    for (auto* dialog : window.findChildren<Dialog*>()) {
        if (dialog->isVisible()) {
            return dialog;
        }
    }
    return nullptr;
}

// Tweeters and mids grouped, a woofer and a subwoofer inverted.
void prepareDelays(MainWindow& window) {
    auto* page = window.findChild<DelayPhasePage*>();
    for (const int channel : {0, 1, 2, 3}) {
        page->groupBox(channel)->setChecked(true);
    }
    for (const int channel : {5, 9}) {
        page->phaseButton(channel)->click();
    }
}

// Distances measured in a car, with the subwoofer so far that one output cannot wait for it.
// A driver's impulse as a measurement program exports it: a pulse at `hertz` dying away within
// a period, as broad in frequency as a driver and as loud in its band as the others, arriving
// `delay` seconds after time zero, at 48 kHz, over a little noise.
QByteArray syntheticImpulse(double hertz, double delay, bool inverted) {
    QByteArray text =
        "* Impulse Response data\n2.0833333333333333E-5 // Sample interval (seconds)\n";
    constexpr double pi = 3.141592653589793;
    for (int n = 0; n < 12000; ++n) {
        const double t = n / 48000.0 - delay;
        const double pulse =
            t < 0 ? 0 : hertz / 1000 * std::sin(2 * pi * hertz * t) * std::exp(-t * hertz * 4);
        const double noise = 1e-4 * std::sin(n * 12.9898);
        text += QByteArray::number((inverted ? -pulse : pulse) + noise, 'g', 6) + '\n';
    }
    return text;
}

// The left side's tweeter, mid and woofer (output, frequency, arrival, inverted), the mid wired
// the wrong way round.
constexpr std::array<std::tuple<int, double, double, bool>, 3> leftDrivers = {
    {{0, 8000, 0.0021, false}, {2, 1000, 0.0027, true}, {4, 150, 0.0034, false}}};

// Each of the left drivers' impulses written to `folder`, handed to `use` with its output.
void writeLeftImpulses(const QTemporaryDir& folder,
                       const std::function<void(int, const QString&)>& use) {
    for (const auto& [channel, hertz, delay, inverted] : leftDrivers) {
        const auto path = folder.path() + QStringLiteral("/impulse_%1.txt").arg(channel);
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) {
            file.write(syntheticImpulse(hertz, delay, inverted));
            file.close();
            use(channel, path);
        }
    }
}

// The left drivers proposed. Their files are read as they are chosen, from a folder of their own.
ImpulseAlignmentDialog* openImpulses(MainWindow& window) {
    const QTemporaryDir folder;
    auto* dialog = new ImpulseAlignmentDialog(&window, window.homePage()->history(), QString());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->present();
    writeLeftImpulses(
        folder, [dialog](int channel, const QString& path) { dialog->choose(channel, path); });
    dialog->propose();
    return dialog;
}

// The left drivers' impulses, measured flat, loaded as their measurements and heard together at the
// seat from the EQ page of the mid; then the menu of "Sum…" open. Everything is taken away again
// afterwards.
void shootSeatSum(Renderer& r, MainWindow& window) {
    window.homePage()->_changeTab(MyHomePage::equalizerPage);
    auto* page = window.findChild<EqualizerPage*>();
    page->channelButton(2)->click();
    auto& measurements = page->curve()->measurements();
    const QTemporaryDir folder;
    writeLeftImpulses(folder, [&measurements](int channel, const QString& path) {
        std::string error;
        measurements.load(channel, path.toStdString(), error);
        // The drivers alone, as measured before they were tuned.
        measurements.setMeasuredFlat(channel, true);
    });
    auto* bar = window.findChild<CurveOverlayBar*>();
    for (const auto& driver : leftDrivers) {
        bar->seatAction(std::get<0>(driver))->trigger();
    }
    r.shoot(QStringLiteral("tab_eq_seat_sum"));
    auto* menu = bar->seatSumMenu();
    // Its right edge under the button's, where the window has room for it.
    auto* button = bar->seatSumButton();
    const auto over = button->mapToGlobal(
        QPoint(button->width() - menu->sizeHint().width(), -menu->sizeHint().height()));
    menu->popup(over);
    menu->move(over);
    r.shoot(QStringLiteral("tab_eq_seat_sum_menu"));
    menu->hide();
    bar->clearSeatAction()->trigger();
    for (const auto& driver : leftDrivers) {
        measurements.remove(std::get<0>(driver));
    }
}

DistancesDialog* openDistances(MainWindow& window) {
    auto* dialog = new DistancesDialog(&window, window.homePage()->history(), QString());
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->present();
    const std::array<const char*, 11> distances = {"92",  "118", "95",  "121", "88", "112",
                                                   "150", "155", "105", "800", "130"};
    for (std::size_t channel = 0; channel < distances.size(); ++channel) {
        dialog->field(static_cast<int>(channel))->setText(QString::fromLatin1(distances[channel]));
    }
    dialog->applyButton()->click();
    return dialog;
}

// The four route views, one of them while an input is dragged over an output.
void shootRouteViews(Renderer& r, MainWindow& window) {
    window.homePage()->_changeTab(MyHomePage::inputOutputPage);
    auto* page = window.findChild<InputOutputPage*>();
    const QStringList names = {QStringLiteral("route_high_level"),
                               QStringLiteral("route_low_level"), QStringLiteral("route_digital"),
                               QStringLiteral("route_mix")};
    for (int view = 0; view < InputOutputPage::viewCount; ++view) {
        page->_changeTab(view);
        r.shoot(names[view]);
    }
    page->_changeTab(InputOutputPage::lowLevelView);
    auto* low = page->routeView(InputOutputPage::lowLevelView)->columns();
    low->setDragging(true);
    low->willAccept(5, QStringLiteral("3"));
    r.shoot(QStringLiteral("route_dragging"));
    low->setDragging(false);
    page->_changeTab(InputOutputPage::highLevelView);
}

// Roles on the front and rear outputs, both effects on, the subwoofers as bass outputs; then the
// second bass output's list open, the first one's output grey in it.
void shootAtmos(Renderer& r, MainWindow& window) {
    window.homePage()->_changeTab(MyHomePage::atmosPage);
    auto* page = window.findChild<PanoramicPage*>();
    if (!page->surroundSwitch()->isOn()) {
        page->surroundSwitch()->click();
    }
    if (!page->bassSwitch()->isOn()) {
        page->bassSwitch()->click();
    }
    const std::array<std::pair<int, int>, 7> roles = {
        {{0, 0}, {1, 1}, {2, 0}, {3, 1}, {6, 2}, {7, 3}, {8, 4}}};
    for (const auto& [output, role] : roles) {
        auto* selector = page->roleSelector(output);
        selector->activated(selector->findData(role));
    }
    for (const auto& [index, output] : {std::pair{0, 9}, {1, 10}}) {
        auto* selector = page->bassSelector(index);
        selector->activated(selector->findData(output));
    }
    r.shoot(QStringLiteral("atmos"));
    // Offscreen the list opens wherever the small virtual screen has room; put it under its box.
    auto* selector = page->bassSelector(1);
    selector->showPopup();
    selector->view()->window()->move(selector->mapToGlobal(QPoint(0, selector->height())));
    r.shoot(QStringLiteral("atmos_selector_open"));
    selector->hidePopup();
    auto* modes = page->harmonicModeBox();
    modes->showPopup();
    modes->view()->window()->move(modes->mapToGlobal(QPoint(0, modes->height())));
    r.shoot(QStringLiteral("atmos_bass_mode_open"));
    modes->hidePopup();
}

// An edit of the active mode that no slot holds yet: the marked "Write", the question of "Save"
// and the one of closing the window; the edit is taken back afterwards.
void shootUnwritten(Renderer& r, MainWindow& window, const QString& folder) {
    auto& history = window.homePage()->history();
    history.record(QStringLiteral("volume"), [] { Volume::setOutput(0, -6.0); });
    window.homePage()->_changeTab(MyHomePage::equalizerPage);
    r.shoot(QStringLiteral("tab_eq_unwritten"));
    window.homePage()->saveFileAsking(folder + QStringLiteral("/unwritten.tuner"));
    r.shoot(QStringLiteral("include_unwritten_dialog"));
    visibleDialog<ConfirmDialog>(window)->reject();
    QApplication::processEvents();
    window.close();
    r.shoot(QStringLiteral("write_before_closing_dialog"));
    visibleDialog<ConfirmDialog>(window)->reject();
    QApplication::processEvents();
    history.undo();
}

// At a scale factor of 2 (QT_SCALE_FACTOR=2): the home screen and the EQ page, to see that
// nothing is blurred or out of place on a high-density screen.
void shootScaled(Renderer& r, MainWindow& window) {
    // "2" or "1.5", as the names of the pictures say it.
    const auto scale = QString::fromLocal8Bit(qgetenv("QT_SCALE_FACTOR"));
    const auto name = [&scale](const char* page) {
        return QString::fromLatin1(page) + QStringLiteral("_scale") + scale;
    };
    const std::array<const char*, MyHomePage::pageCount> tabs = {
        "tab_input_output", "tab_eq", "tab_delay_phase", "tab_atmos", "tab_about"};
    for (const auto* language : {"en", "zh"}) {
        r.setLanguage(QString::fromLatin1(language));
        for (int page = 0; page < MyHomePage::pageCount; ++page) {
            window.homePage()->_changeTab(page);
            if (page == MyHomePage::equalizerPage) {
                showEqualizer(window, false);
            }
            r.shoot(name(tabs[static_cast<std::size_t>(page)]));
        }
        window.homePage()->_changeTab(MyHomePage::equalizerPage);
        prepareOverlays();
        shootOverlays(r, window, name("tab_eq_overlays"), false);
    }
}

}  // namespace

// Two tunings kept as A and B, B playing, and the menu that stores them.
void shootAbCompare(Renderer& r, MainWindow& window) {
    window.homePage()->_changeTab(MyHomePage::equalizerPage);
    auto* bar = window.homePage()->abCompareBar();
    bar->storeInto(0);
    Equalizer::setGain({2}, 24, 3.5);
    r.advance(300);
    bar->storeInto(1);
    for (const auto* language : {"en", "zh"}) {
        r.setLanguage(QString::fromLatin1(language));
        r.shoot(QStringLiteral("ab_compare"));
        bar->storeButton()->click();
        QApplication::processEvents();
        r.shoot(QStringLiteral("ab_store_menu"));
        if (auto* menu = window.findChild<QMenu*>(QStringLiteral("abStoreMenu"))) {
            menu->close();
        }
        QApplication::processEvents();
    }
}

// The copy menu of a channel button, the choice of outputs to paste to, and the question when a
// pair that differs is linked.
void shootChannelCopy(Renderer& r, MainWindow& window) {
    window.homePage()->_changeTab(MyHomePage::equalizerPage);
    auto* page = window.findChild<EqualizerPage*>();
    page->channelButton(2)->click();
    Equalizer::setLinked(false);
    for (const auto* language : {"en", "zh"}) {
        r.setLanguage(QString::fromLatin1(language));
        page->copyMenu()->copy(2, false);
        emit page->channelButton(2)->customContextMenuRequested(QPoint(10, 10));
        QApplication::processEvents();
        r.shoot(QStringLiteral("channel_copy_menu"));
        if (auto* menu = page->findChild<QMenu*>(QStringLiteral("channelCopyMenu"))) {
            menu->close();
        }
        // The message that the copy was taken fades first.
        r.advance(4000);
        page->copyMenu()->choosePasteTargets();
        auto* paste = visibleDialog<PasteDialog>(window);
        r.shoot(QStringLiteral("paste_dialog"));
        paste->reject();
        page->linkedButton()->click();
        auto* question = visibleDialog<ConfirmDialog>(window);
        r.shoot(QStringLiteral("link_pair_dialog"));
        question->reject();
        QApplication::processEvents();
    }
}

// A filter list from a measurement program, before it is placed.
void shootFilterList(Renderer& r, MainWindow& window, const QString& folder) {
    const auto list = folder + QStringLiteral("/filters.txt");
    QFile file(list);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(
        "Preamp: -3.2 dB\n"
        "Filter 1: ON PK Fc 63.5 Hz Gain -4.1 dB Q 3.2\n"
        "Filter 2: ON PK Fc 180 Hz Gain -6 dB Q 4.35\n"
        "Filter 3: ON LSC Fc 80 Hz Gain 3 dB Q 0.71\n"
        "Filter 4: ON PK Fc 2400 Hz Gain 12.5 dB Q 1\n"
        "Filter 5: ON HP Fc 40 Hz\n");
    file.close();
    window.homePage()->_changeTab(MyHomePage::equalizerPage);
    auto* page = window.findChild<EqualizerPage*>();
    for (const auto* language : {"en", "zh"}) {
        r.setLanguage(QString::fromLatin1(language));
        page->filterList()->importFrom(list);
        auto* dialog = visibleDialog<PlacementDialog>(window);
        r.shoot(QStringLiteral("placement_dialog"));
        dialog->reject();
        QApplication::processEvents();
    }
    QFile::remove(list);
}

// A door woofer as a measurement program would export it: a roll-off below 60 Hz, a boom at
// 200 Hz, a dip at 3 kHz and a fall above 12 kHz, with the ripple of a real room.
QByteArray syntheticMeasurement() {
    QByteArray text = "* Measurement data\n* Freq(Hz)\tSPL(dB)\tPhase(degrees)\n";
    for (double hertz = 15; hertz <= 22000; hertz *= std::pow(2.0, 1.0 / 48)) {
        const double octave = std::log2(hertz);
        const double level = 86 - 12 * std::max(0.0, std::log2(60 / hertz)) +
                             6 * std::exp(-std::pow(std::log2(hertz / 200) * 2, 2)) -
                             5 * std::exp(-std::pow(std::log2(hertz / 3000) * 2.5, 2)) -
                             9 * std::max(0.0, std::log2(hertz / 12000)) +
                             1.5 * std::sin(octave * 9) + 0.8 * std::sin(octave * 23);
        text +=
            QByteArray::number(hertz, 'f', 2) + '\t' + QByteArray::number(level, 'f', 2) + "\t0\n";
    }
    return text;
}

// The analyser open under the curve, as a 1/12 octave average of the door woofer in pink noise
// with its peaks held would show it.
void shootAnalyser(Renderer& r, MainWindow& window, EqualizerPage& page) {
    page.openAnalyser();
    auto* panel = page.analyserPanel();
    AnalyserReading spectrum;
    for (double hertz = 20; hertz <= 20000; hertz *= std::exp2(1.0 / 12)) {
        const double level = -40 - 12 * std::max(0.0, std::log2(60 / hertz)) +
                             6 * std::exp(-std::pow(std::log2(hertz / 200) * 2, 2)) -
                             9 * std::max(0.0, std::log2(hertz / 12000)) +
                             1.2 * std::sin(std::log2(hertz) * 17);
        spectrum.average.push_back({hertz, level});
        spectrum.peak.push_back({hertz, level + 2 + std::sin(std::log2(hertz) * 31)});
    }
    spectrum.frames = 12;
    panel->resolutionBox()->setCurrentIndex(2);
    panel->peakBox()->setChecked(true);
    panel->showSpectrum(spectrum);
    r.shoot(QStringLiteral("tab_eq_analyser"));
    const auto size = window.size();
    window.resize(1280, 720);
    r.shoot(QStringLiteral("tab_eq_analyser_1280x720"));
    window.resize(size);
    panel->dismiss();
}

// 2L measured, with its predicted result, a target 2 dB down and the difference; then the menu
// open, and the automatic EQ's proposal. Written to and read from a folder of its own.
void shootMeasurement(Renderer& r, MainWindow& window) {
    const QTemporaryDir folder;
    const auto path = folder.path() + QStringLiteral("/door_woofer.txt");
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return;
    }
    file.write(syntheticMeasurement());
    file.close();
    window.homePage()->_changeTab(MyHomePage::equalizerPage);
    auto* page = window.findChild<EqualizerPage*>();
    page->channelButton(2)->click();
    auto* bar = page->measurementBar();
    bar->loadMeasurement(path);
    bar->targetButton()->click();
    bar->levelBox()->setValue(-2);
    bar->differenceButton()->click();
    for (const auto* language : {"en", "zh"}) {
        r.setLanguage(QString::fromLatin1(language));
        r.shoot(QStringLiteral("tab_eq_measurement"));
        auto* button = bar->measurementButton();
        auto* menu = bar->menu();
        menu->popup(button->mapToGlobal(QPoint(0, 0)));
        menu->move(button->mapToGlobal(QPoint(0, -menu->height())));
        r.shoot(QStringLiteral("tab_eq_measurement_menu"));
        menu->hide();
        page->matchTargetButton()->click();
        r.shoot(QStringLiteral("tab_eq_match_target"));
        // Its options in one row on a small laptop's screen.
        const auto size = window.size();
        window.resize(1280, 720);
        r.shoot(QStringLiteral("tab_eq_match_target_1280x720"));
        window.resize(size);
        page->matchTargetPanel()->cancel();
        shootAnalyser(r, window, *page);
    }
    bar->removeMeasurement();
    bar->targetButton()->click();
    bar->differenceButton()->click();
}

// Tuned without the processor in two modes, then connected again: the title bar, the question
// on closing and the choice of settings on connecting, in both languages.
void shootOffline(Renderer& r, MainWindow& window) {
    window.titleBar()->connectionControl()->button()->click();
    r.advance(500);
    window.homePage()->_changeTab(MyHomePage::equalizerPage);
    Effect::set(1);
    Equalizer::setGain({2}, 20, -4.5);
    r.advance(300);
    Effect::set(0);
    Volume::setOutput(6, -7.25);
    Delay::set({4, 5}, 1.5);
    Device::instance().setOutputName(3, "Mid L");
    r.advance(300);
    for (const auto* language : {"en", "zh"}) {
        r.setLanguage(QString::fromLatin1(language));
        r.shoot(QStringLiteral("home_offline_changes"));
        window.close();
        auto* question = visibleDialog<ConfirmDialog>(window);
        r.shoot(QStringLiteral("save_before_closing"));
        question->reject();
        QApplication::processEvents();
    }
    connectDemo(r, window, false);
    for (const auto* language : {"en", "zh"}) {
        r.setLanguage(QString::fromLatin1(language));
        r.shoot(QStringLiteral("sync_dialog"));
    }
    visibleDialog<SyncDialog>(window)->useProcessorsButton()->click();
    r.advance(300);
}

int main(int argc, char* argv[]) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    Console::setSink([](const std::string&) {});
    auto arguments = QApplication::arguments().mid(1);
    const bool scaled = arguments.removeAll(QStringLiteral("--scaled")) > 0;
    const QString folder = arguments.isEmpty() ? QStringLiteral("screenshots") : arguments.front();
    QDir().mkpath(folder);
    // The distances entered for the pictures stay out of the user's settings.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());

    ManualScheduler clock;
    VirtualPlugin plugin;
    BluetoothLE::installPlugin(&plugin);
    QuorviApp app;
    auto& window = app.window();
    window.setMinimumSize(MainWindow::minimumWindowSize);
    window.resize(1600, 900);
    window.show();

    Renderer r(window, clock, folder);
    r.setLanguage(QStringLiteral("en"));
    if (scaled) {
        connectDemo(r, window, false);
        shootScaled(r, window);
        BluetoothLE::installPlugin(nullptr);
        return 0;
    }
    // Before the radio reports in: as without a Bluetooth adapter.
    r.shoot(QStringLiteral("home_no_adapter"));
    r.advance(10);
    r.shoot(QStringLiteral("home_disconnected"));
    connectDemo(r, window, true);
    prepareDelays(window);
    prepareOverlays();

    for (const auto* language : {"en", "zh"}) {
        r.setLanguage(QString::fromLatin1(language));
        const QStringList tabs = {QStringLiteral("tab_input_output"), QStringLiteral("tab_eq"),
                                  QStringLiteral("tab_delay_phase"), QStringLiteral("tab_atmos"),
                                  QStringLiteral("tab_about")};
        for (int page = 0; page < tabs.size(); ++page) {
            window.homePage()->_changeTab(page);
            if (page == MyHomePage::equalizerPage) {
                showEqualizer(window, language == std::string_view("en"));
            }
            r.shoot(tabs[page]);
        }
        shootOverlays(r, window, QStringLiteral("tab_eq_overlays"), true);
        shootSeatSum(r, window);
        shootRouteViews(r, window);
        shootAtmos(r, window);
        // The tool bar and the busiest pages at the smallest size the window takes.
        window.resize(MainWindow::minimumWindowSize);
        for (const auto& [page, name] :
             {std::pair{MyHomePage::inputOutputPage, "tab_input_output_minimum"},
              {MyHomePage::equalizerPage, "tab_eq_minimum"},
              {MyHomePage::delayPhasePage, "tab_delay_phase_minimum"},
              {MyHomePage::atmosPage, "tab_atmos_minimum"}}) {
            window.homePage()->_changeTab(page);
            r.shoot(QString::fromLatin1(name));
        }
        shootOverlays(r, window, QStringLiteral("tab_eq_overlays_minimum"), false);
        // The size of a small laptop's screen.
        window.resize(1280, 720);
        for (const auto& [page, name] :
             {std::pair{MyHomePage::inputOutputPage, "tab_input_output_1280x720"},
              {MyHomePage::equalizerPage, "tab_eq_1280x720"},
              {MyHomePage::delayPhasePage, "tab_delay_phase_1280x720"},
              {MyHomePage::atmosPage, "tab_atmos_1280x720"},
              {MyHomePage::aboutPage, "tab_about_1280x720"}}) {
            window.homePage()->_changeTab(page);
            r.shoot(QString::fromLatin1(name));
        }
        shootUnwritten(r, window, folder);
        window.resize(1600, 900);
        const std::vector<std::pair<QString, std::function<BackdropDialog*()>>> dialogs = {
            {QStringLiteral("select_mode_dialog"), [&] { return r.open<SelectModeDialog>(); }},
            {QStringLiteral("change_password_dialog"),
             [&] { return r.open<ChangePasswordDialog>(); }},
            {QStringLiteral("rename_dialog"), [&] { return r.open<RenameDialog>(); }},
            {QStringLiteral("reset_dialog"),
             [&] {
                 auto* dialog = new ConfirmDialog(&window, [] {
                     return QCoreApplication::translate("AboutPage",
                                                        "Restore to factory configuration?");
                 });
                 dialog->setAttribute(Qt::WA_DeleteOnClose);
                 dialog->present();
                 return dialog;
             }},
            {QStringLiteral("distances_dialog"), [&] { return openDistances(window); }},
            {QStringLiteral("measure_dialog"),
             [&] {
                 window.homePage()->_changeTab(MyHomePage::equalizerPage);
                 return window.findChild<EqualizerPage*>()->measurementBar()->openMeasure();
             }},
            {QStringLiteral("level_match_dialog"),
             [&] {
                 window.homePage()->_changeTab(MyHomePage::equalizerPage);
                 auto* dialog = window.findChild<EqualizerPage*>()->openLevelMatch();
                 // What a car with its front pairs a little apart and its subwoofers low hears.
                 for (const auto& [channel, level] :
                      std::initializer_list<std::pair<int, double>>{{0, -31.4},
                                                                    {1, -30.2},
                                                                    {2, -28.9},
                                                                    {3, -29.6},
                                                                    {4, -30.8},
                                                                    {5, -31.1},
                                                                    {9, -33.5},
                                                                    {10, -33.9}}) {
                     dialog->hear(channel, level);
                 }
                 dialog->balanceBox()->setValue(3);
                 return dialog;
             }},
            {QStringLiteral("impulse_alignment_dialog"), [&] { return openImpulses(window); }},
            {QStringLiteral("frequency_mix_dialog"),
             [&] {
                 auto* dialog = new FrequencyMixDialog(&window, window.homePage()->history());
                 dialog->setAttribute(Qt::WA_DeleteOnClose);
                 dialog->present();
                 return dialog;
             }},
            {QStringLiteral("slave_dialog"),
             [&] {
                 window.homePage()->_changeTab(MyHomePage::inputOutputPage);
                 window.findChild<InputOutputPage*>()->slaveBox()->click();
                 return visibleDialog<ConfirmDialog>(window);
             }},
            {QStringLiteral("import_again_dialog"),
             [&] {
                 DataCenter::initialized = true;
                 auto* offer = new ImportAgainOffer(window.homePage(), {});
                 offer->offer(QStringLiteral("preset.tuner"), 3);
                 return visibleDialog<ConfirmDialog>(window);
             }},
            {QStringLiteral("shortcut_help_dialog"), [&] { return r.open<ShortcutHelpDialog>(); }},
            {QStringLiteral("message_over_dialog"),
             [&] {
                 auto* dialog = r.open<ChangePasswordDialog>();
                 QTest::keyClicks(dialog->newPassword(), QStringLiteral("2468"));
                 QTest::keyClicks(dialog->confirmation(), QStringLiteral("2469"));
                 dialog->okButton()->click();
                 r.advance(300);
                 return dialog;
             }},
            {QStringLiteral("import_dialog"),
             [&] {
                 auto* dialog = new ImportDialog(&window, std::make_unique<PresetImport>());
                 dialog->setAttribute(Qt::WA_DeleteOnClose);
                 dialog->present();
                 return dialog;
             }},
        };
        for (const auto& [name, open] : dialogs) {
            auto* dialog = open();
            r.shoot(name);
            dialog->reject();
            QApplication::processEvents();
        }
        ToastOverlay::show(QCoreApplication::translate(
            "DeviceDialog", "The password is incorrect, please re-enter"));
        r.advance(300);
        r.shoot(QStringLiteral("short_message"));
        r.advance(3000);
    }
    shootAbCompare(r, window);
    shootChannelCopy(r, window);
    shootFilterList(r, window, folder);
    shootMeasurement(r, window);
    shootOffline(r, window);
    BluetoothLE::installPlugin(nullptr);
    return 0;
}
