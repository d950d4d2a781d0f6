/*
 * Builds the bar's check buttons, level box and measurement menu, and turns each of their actions
 * into one EqMeasurements call. The bar keeps no curve state of its own: _update reads it back
 * whenever the measurements or the equalizer announce a change. Files go through _read, which
 * shows a failure in a toast; on success it saves the output's whole list of paths under the
 * current processor's id through MeasurementMemory. restore does the reverse: when the device
 * reports a processor other than the one last restored, that processor's remembered lists are
 * loaded again, output by output. openMeasure hands the shared SoloRun to a MeasureDialog, whose
 * takes come back through loadMeasurementOf.
 */
#include "ui/eq/measurement_bar.h"

#include <QActionGroup>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QMenu>
#include <cmath>
#include <optional>

#include "core/measurements/eq_measurements.h"
#include "core/models/device.h"
#include "core/models/equalizer.h"
#include "core/store/data_center.h"
#include "ui/common/user_settings.h"
#include "ui/eq/measure_dialog.h"
#include "ui/eq/measurement_memory.h"
#include "widgets/check_button.h"
#include "widgets/toast_overlay.h"

namespace {

// The order here, the six names in _retranslate and the _smoothings actions share one index, so
// entry i of each must stay in step.
constexpr std::array smoothings = {
    Measurement::Smoothing::none,     Measurement::Smoothing::octave48,
    Measurement::Smoothing::octave24, Measurement::Smoothing::octave12,
    Measurement::Smoothing::octave6,  Measurement::Smoothing::octave3};

// The windows an impulse's response may be taken over, in seconds after its peak; none is the
// automatic one.
constexpr std::array<std::optional<double>, 7> impulseWindows = {std::nullopt, 0.003, 0.005, 0.01,
                                                                 0.02,         0.05,  0.1};

// Used only in restore's failure message, to name the output the way the device reports it.
QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

}  // namespace

MeasurementBar::MeasurementBar(EqMeasurements& measurements, QWidget* parent)
    : QWidget(parent),
      _measurements(measurements),
      _measurement(new CheckButton({}, this)),
      _menu(new QMenu(this)),
      _target(new CheckButton({}, this)),
      _level(new QDoubleSpinBox(this)),
      _difference(new CheckButton({}, this)) {
    setObjectName(QStringLiteral("measurementBar"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    for (auto* button : {_measurement, _target}) {
        button->setFocusPolicy(Qt::NoFocus);
        row->addWidget(button);
    }
    _level->setObjectName(QStringLiteral("targetLevel"));
    _level->setRange(EqMeasurements::minTargetLevel, EqMeasurements::maxTargetLevel);
    _level->setDecimals(1);
    _level->setSingleStep(0.5);
    _level->setSuffix(QStringLiteral(" dB"));
    // With keyboard tracking off, valueChanged fires only when editing finishes or a step is
    // taken, so typing -12 does not first send -1 to the measurements.
    _level->setKeyboardTracking(false);
    row->addWidget(_level);
    _difference->setFocusPolicy(Qt::NoFocus);
    row->addWidget(_difference);
    _buildMenu();
    _target->setChangeAction([this](bool on) { _measurements.setTargetShown(on); });
    _difference->setChangeAction([this](bool on) { _measurements.setDifferenceShown(on); });
    connect(_level, &QDoubleSpinBox::valueChanged, this,
            [this](double level) { _measurements.setTargetLevel(level); });
    // Must run after _buildMenu, because it writes the text and tooltip of every action _buildMenu
    // creates; the buttons were created with no text.
    _retranslate();
    // Shows what the measurements already held before the bar existed; the subscriptions below
    // keep the controls in step after that.
    _update();
    _listeners.push_back(_measurements.listen([this] { _update(); }));
    _listeners.push_back(Equalizer::instance().listen([this] { _update(); }));
    // A processor seen brings back the files loaded for it before.
    _listeners.push_back(Device::instance().listenExceptProgress([this] {
        const auto processor = _processor();
        // _restored starts empty, so the first notification always restores. Later ones restore
        // only when the processor id differs, so repeated device updates for the same processor do
        // not reload its files.
        if (processor != _restored) {
            restore(processor);
        }
    }));
}

QString MeasurementBar::_processor() {
    return QString::fromStdString(Device::processorId());
}

QString MeasurementBar::formats() {
    return tr(
        "A measurement program's text export, one point a line:\n"
        "frequency in Hz, level in dB, optionally phase in degrees,\n"
        "separated by spaces, tabs, commas or semicolons:\n"
        "20.0 78.4 -12.5\n"
        "1000,82.1\n"
        "Lines starting with *, # or a letter are skipped; 1 Hz to 100 kHz, any order.");
}

void MeasurementBar::_buildMenu() {
    _menu->setObjectName(QStringLiteral("measurementMenu"));
    _menu->setToolTipsVisible(true);
    _load = _menu->addAction({}, this, [this] {
        const auto path = _choose(tr("Load a measurement"));
        // An empty path means the file dialog was cancelled, so nothing is read.
        if (!path.isEmpty()) {
            loadMeasurement(path);
        }
    });
    _measureTake = _menu->addAction({}, this, [this] { openMeasure(); });
    _analyse = _menu->addAction({}, this, [this] { emit analyserWanted(); });
    _matchLevels = _menu->addAction({}, this, [this] { emit levelMatchWanted(); });
    _add = _menu->addAction({}, this, [this] {
        const auto path = _choose(tr("Add a measurement of another position"));
        if (!path.isEmpty()) {
            addMeasurement(path);
        }
    });
    _remove = _menu->addAction({}, this, [this] { removeMeasurement(); });
    _takenMenu = _menu->addMenu(QString());
    _takenMenu->setToolTipsVisible(true);
    // The action groups make the entries exclusive. Which entry shows as checked is set by _update
    // from the measurements, not kept by the menu.
    auto* taken = new QActionGroup(this);
    // Both entries read DataCenter::selectedChannel when they are triggered, not when the menu is
    // built.
    _takenWithSettings = _takenMenu->addAction(
        {}, this, [this] { _measurements.setMeasuredFlat(DataCenter::selectedChannel, false); });
    _takenFlat = _takenMenu->addAction(
        {}, this, [this] { _measurements.setMeasuredFlat(DataCenter::selectedChannel, true); });
    for (auto* action : {_takenWithSettings, _takenFlat}) {
        action->setCheckable(true);
        taken->addAction(action);
    }
    _smoothingMenu = _menu->addMenu(QString());
    _smoothingMenu->setToolTipsVisible(true);
    auto* group = new QActionGroup(this);
    for (std::size_t i = 0; i < smoothings.size(); ++i) {
        auto* action = _smoothingMenu->addAction(QString());
        action->setCheckable(true);
        group->addAction(action);
        // i is captured by value, so each action sets the smoothing at its own index.
        connect(action, &QAction::triggered, this,
                [this, i] { _measurements.setSmoothing(smoothings[i]); });
        _smoothings[i] = action;
    }
    _windowMenu = _menu->addMenu(QString());
    _windowMenu->setToolTipsVisible(true);
    auto* windows = new QActionGroup(this);
    for (std::size_t i = 0; i < impulseWindows.size(); ++i) {
        auto* action = _windowMenu->addAction(QString());
        action->setCheckable(true);
        windows->addAction(action);
        connect(action, &QAction::triggered, this,
                [this, i] { _measurements.setImpulseWindow(impulseWindows[i]); });
        _windows[i] = action;
    }
    _menu->addSeparator();
    _loadTarget = _menu->addAction({}, this, [this] {
        const auto path = _choose(tr("Load a target curve"));
        if (!path.isEmpty()) {
            loadTarget(path);
        }
    });
    // _update enables this entry only while a target path is set.
    _flatTarget = _menu->addAction({}, this, [this] { _measurements.removeTargetFile(); });
    _measurement->setMenu(_menu);
}

// Opens in the preset folder; .wav is offered together with the text formats because impulse
// responses are read too.
QString MeasurementBar::_choose(const QString& title) {
    return QFileDialog::getOpenFileName(
        window(), title, UserSettings::presetFolder(),
        tr("Measurements and impulse responses (*.txt *.csv *.frd *.wav);;All files (*)"));
}

void MeasurementBar::loadMeasurement(const QString& path) {
    _read(DataCenter::selectedChannel, path, false);
}

void MeasurementBar::loadMeasurementOf(int channel, const QString& path) {
    _read(channel, path, false);
}

void MeasurementBar::addMeasurement(const QString& path) {
    _read(DataCenter::selectedChannel, path, true);
}

// another chooses add, an extra position, over load, which replaces the output's files. On failure
// the error is shown and the memory is not touched, so the remembered list still matches what was
// loaded before.
void MeasurementBar::_read(int channel, const QString& path, bool another) {
    std::string error;
    const bool read = another ? _measurements.add(channel, path.toStdString(), error)
                              : _measurements.load(channel, path.toStdString(), error);
    if (!read) {
        ToastOverlay::show(tr("Not loaded: %1").arg(QString::fromStdString(error)));
        return;
    }
    _remember(channel);
}

// Saves every path the measurements now hold for the channel, not just the new file; after an add
// the memory holds all positions, e.g. two paths joined by a newline.
void MeasurementBar::_remember(int channel) {
    QStringList paths;
    for (const auto& path : _measurements.paths(channel)) {
        paths.push_back(QString::fromStdString(path));
    }
    MeasurementMemory::save(_processor(), channel, paths);
}

void MeasurementBar::removeMeasurement() {
    const int channel = DataCenter::selectedChannel;
    _measurements.remove(channel);
    // An empty list clears the remembered entry, so restore leaves this output alone next time.
    MeasurementMemory::save(_processor(), channel, QStringList());
}

void MeasurementBar::loadTarget(const QString& path) {
    std::string error;
    if (!_measurements.loadTarget(path.toStdString(), error)) {
        ToastOverlay::show(tr("Not loaded: %1").arg(QString::fromStdString(error)));
    }
}

void MeasurementBar::restore(const QString& processor) {
    // Set first, so a call from outside also keeps the device listener from restoring the same
    // processor again.
    _restored = processor;
    const auto remembered = MeasurementMemory::load(processor);
    QStringList skipped;
    for (int channel = 0; channel < outputCount; ++channel) {
        const auto& paths = remembered[static_cast<std::size_t>(channel)];
        std::vector<std::string> wanted;
        for (const auto& path : paths) {
            wanted.push_back(path.toStdString());
        }
        // Outputs with nothing remembered are left as they are, and an output already holding
        // exactly the remembered paths, in the same order, is not reloaded.
        if (wanted.empty() || _measurements.paths(channel) == wanted) {
            continue;
        }
        // The first file that reads replaces the output's measurements and the later ones are
        // added as positions. A failing file leaves first unchanged, so with paths a (unreadable),
        // b and c: a is skipped, b is loaded and c is added.
        bool first = true;
        for (const auto& path : paths) {
            std::string error;
            const bool read = first ? _measurements.load(channel, path.toStdString(), error)
                                    : _measurements.add(channel, path.toStdString(), error);
            if (!read) {
                // Each failure is recorded as output name and file name, and all of them are shown
                // in one toast after the loop.
                skipped.push_back(tr("%1 (%2)").arg(nameOf(channel), QFileInfo(path).fileName()));
                continue;
            }
            first = false;
        }
    }
    if (!skipped.isEmpty()) {
        ToastOverlay::show(tr("Measurements not found or unreadable, skipped: %1")
                               .arg(skipped.join(QStringLiteral(", "))));
    }
}

void MeasurementBar::_update() {
    // Every control reflects DataCenter::selectedChannel; remove, add and "Measured with" are
    // disabled while that output has nothing loaded.
    const bool loaded = _measurements.has(DataCenter::selectedChannel);
    _measurement->setChecked(loaded);
    _remove->setEnabled(loaded);
    _add->setEnabled(loaded);
    _takenMenu->setEnabled(loaded);
    const bool flat = _measurements.measuredFlat(DataCenter::selectedChannel);
    _takenFlat->setChecked(flat);
    _takenWithSettings->setChecked(!flat);
    _flatTarget->setEnabled(!_measurements.targetPath().empty());
    for (std::size_t i = 0; i < smoothings.size(); ++i) {
        _smoothings[i]->setChecked(smoothings[i] == _measurements.smoothing());
    }
    for (std::size_t i = 0; i < impulseWindows.size(); ++i) {
        // Comparing optionals checks "Automatic" when the current window is nullopt, and a numeric
        // entry only when its value is equal.
        _windows[i]->setChecked(impulseWindows[i] == _measurements.impulseWindow());
    }
    _target->setChecked(_measurements.targetShown());
    _difference->setChecked(_measurements.differenceShown());
    // The box's signals are blocked while it is set, so showing the stored level does not call
    // setTargetLevel back.
    const QSignalBlocker blocker(_level);
    _level->setValue(_measurements.targetLevel());
}

void MeasurementBar::changeEvent(QEvent* event) {
    // On a language change every text is set again before the base class sees the event.
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void MeasurementBar::_retranslate() {
    _measurement->setText(tr("Measurement…"));
    _measurement->setToolTip(tr("Loads a measurement of the selected output and draws it with the "
                                "result its EQ and crossovers predict.\n\n") +
                             formats());
    _load->setText(tr("Load measurement…"));
    const auto impulses =
        tr("Or an impulse response, whose response is taken with its phase: a measurement "
           "program's impulse export, or a mono WAV file whose time zero is its first sample "
           "(its timing is only as good as that).");
    _load->setToolTip(formats() + QStringLiteral("\n\n") + impulses);
    _measureTake->setText(tr("Measure with the microphone…"));
    _measureTake->setToolTip(
        tr("Plays a sweep through the processor and records it with a measurement microphone "
           "at the listening position; the take becomes the selected output's measurement"));
    _analyse->setText(tr("Real-time analyser…"));
    _analyse->setToolTip(
        tr("Shows what the microphone hears on the curve as it comes, with the "
           "application's pink noise or a source of your own"));
    _matchLevels->setText(tr("Match levels…"));
    _matchLevels->setToolTip(
        tr("Hears each output alone in pink noise with the microphone and "
           "proposes volumes that match left to right and the subwoofers to "
           "the front"));
    _add->setText(tr("Add another position…"));
    _add->setToolTip(
        tr("Loads one more measurement of the selected output, from another seat or "
           "microphone position; the measurements are averaged by power"));
    _remove->setText(tr("Remove measurement"));
    _remove->setToolTip(tr("Stops drawing the selected output's measurement and forgets its file"));
    _takenMenu->setTitle(tr("Measured with"));
    _takenMenu->menuAction()->setToolTip(
        tr("What the output played while it was measured, so that the prediction does not "
           "count its EQ and crossovers twice"));
    _takenWithSettings->setText(tr("This output's current settings"));
    _takenWithSettings->setToolTip(
        tr("The output's settings as they were when each measurement was loaded"));
    _takenFlat->setText(tr("The output flat"));
    _takenFlat->setToolTip(tr("The output measured with no EQ and no crossovers"));
    _smoothingMenu->setTitle(tr("Smoothing"));
    _smoothingMenu->menuAction()->setToolTip(
        tr("How much the measurement is smoothed for the display"));
    // Lined up with smoothings by index, so names[0] is the entry for no smoothing.
    const std::array<QString, 6> names = {tr("None"),        tr("1/48 octave"), tr("1/24 octave"),
                                          tr("1/12 octave"), tr("1/6 octave"),  tr("1/3 octave")};
    for (std::size_t i = 0; i < names.size(); ++i) {
        _smoothings[i]->setText(names[i]);
        _smoothings[i]->setToolTip(tr("Smooths the measurement over %1").arg(names[i]));
    }
    // Replaces the generic tooltip the loop gave the first entry.
    _smoothings[0]->setToolTip(tr("Draws the measured points as they are"));
    _windowMenu->setTitle(tr("Impulse window"));
    _windowMenu->menuAction()->setToolTip(
        tr("How much of an impulse response after its peak its response is taken from, the ends "
           "tapered: a shorter window leaves the cabin's reflections out, but also the low "
           "frequencies (below about one over its length)"));
    _windows[0]->setText(tr("Automatic"));
    _windows[0]->setToolTip(
        tr("Long enough for six periods of the lowest frequency the output played when measured, "
           "at least 20 ms"));
    // Starts at 1 because entry 0 is nullopt. E.g. 0.005 s shows as "5 ms" with a tooltip of
    // lround(1 / 0.005) = 200 Hz.
    for (std::size_t i = 1; i < impulseWindows.size(); ++i) {
        _windows[i]->setText(tr("%1 ms").arg(*impulseWindows[i] * 1000));
        _windows[i]->setToolTip(
            tr("Reliable down to about %1 Hz").arg(std::lround(1 / *impulseWindows[i])));
    }
    _loadTarget->setText(tr("Load target curve…"));
    _loadTarget->setToolTip(tr("A house curve in dB, in the same form as a measurement:\n\n") +
                            formats());
    _flatTarget->setText(tr("Flat target"));
    _flatTarget->setToolTip(tr("Makes the target flat at its level again"));
    _target->setText(tr("Target"));
    _target->setToolTip(
        tr("Draws the target, dashed: flat at the level beside it, or the target "
           "curve loaded raised by that level"));
    _level->setToolTip(
        tr("The target's level in dB on the curve's scale, where a measurement "
           "is drawn with its average at 0 dB; the dashed line can be dragged too"));
    _difference->setText(tr("Difference"));
    _difference->setToolTip(tr("Draws the predicted result minus the target as a thin curve"));
}

MeasureDialog* MeasurementBar::openMeasure() {
    // Emitted before the dialog exists, so whatever else plays test signals stops first.
    emit measuringStarts();
    auto* dialog = new MeasureDialog(window(), _solo, [this](int channel, const QString& path) {
        loadMeasurementOf(channel, path);
    });
    // The dialog deletes itself when closed. Its alignWanted and matchWanted are passed on as this
    // bar's signals, and each take goes through loadMeasurementOf, so it is remembered like a file
    // loaded by hand.
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    connect(dialog, &MeasureDialog::alignWanted, this, &MeasurementBar::alignWanted);
    connect(dialog, &MeasureDialog::matchWanted, this, &MeasurementBar::matchWanted);
    dialog->present();
    return dialog;
}
