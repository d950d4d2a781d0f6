/*
 * Measures the picked outputs with a microphone through a SweepRun, saves each corrected impulse
 * as a text file and passes its path to the _load callback. The device, loopback, reference and
 * calibration choices are saved to AudioMemory on each change and restored when the dialog is
 * built. measure() checks the inputs and starts the run. The run's signals then drive the progress
 * bar, the level bar, land() for each take, offerNext() at the end and _stopped() on failure.
 * After a run, Align and Match target emit their signals and accept the dialog. _retranslate()
 * also updates the Cancel/Close text and the Measure button from the run state.
 */
#include "ui/eq/measure_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <algorithm>

#include "core/measurements/impulse_text.h"
#include "core/models/device.h"
#include "core/store/data_center.h"
#include "ui/common/user_settings.h"
#include "ui/delay/impulse_memory.h"
#include "ui/eq/audio_device_box.h"
#include "ui/eq/audio_memory.h"
#include "ui/eq/input_level_bar.h"
#include "widgets/click_button.h"

namespace {

// The output's display name as the device reports it.
QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

}  // namespace

MeasureDialog::MeasureDialog(QWidget* window, SoloRun& solo,
                             std::function<void(int, const QString&)> load)
    : BackdropDialog(window, QSize(720, 440)),
      _load(std::move(load)),
      _run(solo),
      _title(new QLabel(panel())),
      _hint(new QLabel(panel())),
      _inputLabel(new QLabel(panel())),
      _outputLabel(new QLabel(panel())),
      _calibrationLabel(new QLabel(panel())),
      _levelLabel(new QLabel(panel())),
      _picksLabel(new QLabel(panel())),
      _input(new AudioDeviceBox(AudioDeviceBox::Kind::input, AudioMemory::load().input, panel())),
      _output(
          new AudioDeviceBox(AudioDeviceBox::Kind::output, AudioMemory::load().output, panel())),
      _loopback(new QCheckBox(panel())),
      _referenceLabel(new QLabel(panel())),
      _reference(new QComboBox(panel())),
      _calibrationButton(new ClickButton({}, panel())),
      _noCalibration(new ClickButton(QStringLiteral("×"), panel())),
      _level(new InputLevelBar(panel())),
      _progress(new QProgressBar(panel())),
      _message(new QLabel(panel())),
      _align(new ClickButton({}, panel())),
      _match(new ClickButton({}, panel())),
      _cancel(new ClickButton({}, panel())),
      _measure(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("measureDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _hint->setWordWrap(true);
    _message->setObjectName(QStringLiteral("dialogMessage"));
    _message->setWordWrap(true);
    _progress->setTextVisible(false);
    _progress->setValue(0);
    _noCalibration->setFixedWidth(28);
    // With autoDefault off, focusing one of these buttons does not make it the default button that
    // Enter would press.
    for (auto* button : {_calibrationButton, _noCalibration, _align, _match, _cancel, _measure}) {
        button->setAutoDefault(false);
    }
    auto* picks = new QGridLayout;
    picks->setHorizontalSpacing(8);
    // The picks are laid out four to a row, so channel 5 goes to row 1, column 1. Only the
    // selected output starts checked.
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* pick = new QCheckBox(panel());
        pick->setChecked(channel == DataCenter::selectedChannel);
        picks->addWidget(pick, channel / 4, channel % 4);
        _picks.at(static_cast<std::size_t>(channel)) = pick;
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(_inputLabel, 0, 0);
    grid->addWidget(_input, 0, 1, 1, 2);
    grid->addWidget(_outputLabel, 1, 0);
    grid->addWidget(_output, 1, 1, 1, 2);
    grid->addWidget(_loopback, 2, 1, 1, 2);
    grid->addWidget(_referenceLabel, 3, 0);
    grid->addWidget(_reference, 3, 1, 1, 2);
    grid->addWidget(_calibrationLabel, 4, 0);
    grid->addWidget(_calibrationButton, 4, 1);
    grid->addWidget(_noCalibration, 4, 2);
    grid->addWidget(_levelLabel, 5, 0);
    grid->addWidget(_level, 5, 1, 1, 2);
    grid->addWidget(_picksLabel, 6, 0, Qt::AlignTop);
    grid->addLayout(picks, 6, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(_message, 1);
    buttons->addWidget(_align);
    buttons->addWidget(_match);
    buttons->addWidget(_cancel);
    buttons->addWidget(_measure);
    content()->addWidget(_title);
    content()->addWidget(_hint);
    content()->addLayout(grid);
    content()->addStretch(1);
    content()->addWidget(_progress);
    content()->addLayout(buttons);

    const auto remembered = AudioMemory::load();
    _loopback->setChecked(remembered.loopback);
    // Item data is -1 for None and the channel number for the others. So the index is reference +
    // 1: a saved 2 selects index 3, and -1 selects index 0.
    _reference->addItem({}, -1);
    for (int channel = 0; channel < outputCount; ++channel) {
        _reference->addItem({}, channel);
    }
    _reference->setCurrentIndex(remembered.reference + 1);
    // A loopback times the takes itself, so the reference output is disabled while a loopback is
    // used.
    _reference->setEnabled(!remembered.loopback);
    // A saved calibration is read again from its path; if the read fails, the message shows why
    // and no calibration is used.
    if (!remembered.calibration.isEmpty()) {
        chooseCalibration(remembered.calibration);
    }
    // Any change saves every choice at once, through _remember().
    connect(_input, &QComboBox::currentIndexChanged, this, [this] { _remember(); });
    connect(_output, &QComboBox::currentIndexChanged, this, [this] { _remember(); });
    connect(_loopback, &QCheckBox::toggled, this, [this](bool loopback) {
        _reference->setEnabled(!loopback);
        _remember();
    });
    connect(_reference, &QComboBox::currentIndexChanged, this, [this] { _remember(); });
    _calibrationButton->setAction([this] {
        const auto path = QFileDialog::getOpenFileName(
            this, tr("The microphone's calibration file"), UserSettings::presetFolder(),
            tr("Calibration files (*.txt *.cal *.frd);;All files (*)"));
        // Cancelling the file dialog gives an empty path, and the current calibration is kept.
        if (!path.isEmpty()) {
            chooseCalibration(path);
        }
    });
    _noCalibration->setAction([this] { forgetCalibration(); });
    // Both follow-up buttons emit their signal and then close the dialog as accepted.
    _align->setAction([this] {
        emit alignWanted();
        accept();
    });
    _match->setAction([this] {
        emit matchWanted();
        accept();
    });
    _cancel->setAction([this] {
        // During a run, Cancel stops it and keeps the takes already landed; otherwise it closes
        // the dialog.
        if (_run.running()) {
            _run.cancel();
            _stopped(tr("Cancelled; the outputs measured before keep their takes"));
            return;
        }
        reject();
    });
    _measure->setAction([this] { measure(); });
    connect(&_run, &SweepRun::levelChanged, this, [this](double peak) { _showLevel(peak); });
    connect(&_run, &SweepRun::outputStarted, this,
            [this](int channel, int index, int count) { _showProgress(channel, index, count); });
    connect(&_run, &SweepRun::measured, this,
            [this](int channel, const Impulse& impulse) { land(channel, impulse); });
    connect(&_run, &SweepRun::finished, this, [this] { offerNext(); });
    connect(&_run, &SweepRun::failed, this, [this](const QString& reason) { _stopped(reason); });
    // These stay hidden until offerNext() decides whether a finished run supports them.
    _align->hide();
    _match->hide();
    _retranslate();
}

void MeasureDialog::chooseCalibration(const QString& path) {
    std::string error;
    auto calibration = MicCalibration::read(path.toStdString(), error);
    // A failed read leaves the previous calibration and path as they were.
    if (!calibration) {
        _message->setText(tr("Calibration not read: %1").arg(QString::fromStdString(error)));
        return;
    }
    _message->clear();
    _calibration = std::move(calibration);
    _calibrationPath = path;
    _showCalibration();
    _remember();
}

void MeasureDialog::forgetCalibration() {
    _calibration.reset();
    _calibrationPath.clear();
    _showCalibration();
    _remember();
}

void MeasureDialog::_showCalibration() {
    _calibrationButton->setText(_calibration ? QFileInfo(_calibrationPath).fileName()
                                             : tr("Choose…"));
    // The tooltip holds the full path, and it is empty when there is no calibration.
    _calibrationButton->setToolTip(_calibrationPath);
    _noCalibration->setEnabled(_calibration.has_value());
}

void MeasureDialog::_remember() const {
    // The reference is stored as its item data, so -1 means none.
    AudioMemory::save({_input->chosenId(), _output->chosenId(), _loopback->isChecked(),
                       _calibrationPath, _reference->currentData().toInt()});
}

// The channels are in ascending order, whatever order they were checked in.
std::vector<int> MeasureDialog::_picked() const {
    std::vector<int> channels;
    for (int channel = 0; channel < outputCount; ++channel) {
        if (_picks.at(static_cast<std::size_t>(channel))->isChecked()) {
            channels.push_back(channel);
        }
    }
    return channels;
}

// The output whose chirps time the takes: none with a loopback, which times them itself.
std::optional<int> MeasureDialog::_referenceOutput() const {
    const int reference = _reference->currentData().toInt();
    if (_loopback->isChecked() || reference < 0) {
        return std::nullopt;
    }
    return reference;
}

bool MeasureDialog::_timed() const {
    return _loopback->isChecked() || _referenceOutput().has_value();
}

// Stops with a message when a device is missing or no output is picked; nothing starts in either
// case.
void MeasureDialog::measure() {
    const auto input = _input->device();
    const auto output = _output->device();
    if (input.isNull() || output.isNull()) {
        _message->setText(tr("Choose a microphone and an output"));
        return;
    }
    const auto channels = _picked();
    if (channels.empty()) {
        _message->setText(tr("Pick the outputs to measure"));
        return;
    }
    SweepTake::Plan plan;
    // The plan only says whether a loopback times the takes; the reference output is passed to
    // start separately.
    plan.timing = _loopback->isChecked() ? SweepTake::Timing::loopback : SweepTake::Timing::none;
    // If start refuses, the earlier results, buttons and message stay as they were.
    if (!_run.start(output, input, plan, channels, _referenceOutput())) {
        return;
    }
    // Starting clears the list of measured outputs. _retranslate() then shows Cancel and disables
    // Measure, because the run is now going.
    _measured.clear();
    _align->hide();
    _match->hide();
    _retranslate();
}

// The index starts at 0 while the message counts from 1: index 0 of 3 fills 0/3 of the bar and
// reads "1 of 3".
void MeasureDialog::_showProgress(int channel, int index, int count) {
    _progress->setRange(0, count);
    _progress->setValue(index);
    _message->setText(
        tr("Measuring %1 (%2 of %3)…").arg(nameOf(channel)).arg(index + 1).arg(count));
}

void MeasureDialog::_stopped(const QString& reason) {
    _progress->setValue(0);
    _level->rest();
    // _retranslate() can overwrite the message when no device is found, so the reason is set after
    // it to be the text shown.
    _retranslate();
    _message->setText(reason);
}

void MeasureDialog::offerNext() {
    // The bar is filled and the buttons reset before the list of names is shown, in the same order
    // as _stopped().
    _progress->setValue(_progress->maximum());
    _level->rest();
    _retranslate();
    _message->setText(tr("Measured: %1").arg([this] {
        QStringList names;
        // The names follow the order in which the takes landed.
        for (const int channel : _measured) {
            names.push_back(nameOf(channel));
        }
        return names.join(QStringLiteral(", "));
    }()));
    // Untimed, each take starts whenever the devices did: their arrivals say nothing.
    _align->setVisible(_timed() && _measured.size() > 1);
    // Match target is offered only when the selected output is among those just measured.
    _match->setVisible(std::ranges::find(_measured, DataCenter::selectedChannel) !=
                       _measured.end());
}

void MeasureDialog::_showLevel(double peak) {
    // The sweep's silence and its quiet ends are no fault: only clipping is.
    if (_level->showPeak(peak) == InputLevelBar::Verdict::clipped) {
        _message->setText(tr("Clipping: lower the microphone's gain or the volume"));
    }
}

// Named by the output's number and the time, never by its name: the name is the user's text.
void MeasureDialog::land(int channel, const Impulse& impulse) {
    // The calibration is applied before writing. Channel 0 is saved as "output-1-" followed by the
    // date and time, in the takes folder.
    const auto corrected = _calibration ? _calibration->corrected(impulse) : impulse;
    const auto path =
        UserSettings::takesFolder() +
        QStringLiteral("/output-%1-%2.txt")
            .arg(channel + 1)
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QFile file(path);
    const auto text = ImpulseText::write(corrected);
    // A failed open or a short write cancels the run and reports the path; the channel is neither
    // loaded nor counted as measured.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        _run.cancel();
        _stopped(tr("The take could not be written to %1").arg(path));
        return;
    }
    // The file is closed, which flushes the text, before its path is handed to _load.
    file.close();
    _load(channel, path);
    _measured.push_back(channel);
    // Only timed takes replace the channel's entry in the processor's ImpulseMemory, because only
    // their arrivals can be compared.
    if (_timed()) {
        const auto processor = QString::fromStdString(Device::processorId());
        auto impulses = ImpulseMemory::load(processor);
        impulses.at(static_cast<std::size_t>(channel)) = {path, 0};
        ImpulseMemory::save(processor, impulses);
    }
}

void MeasureDialog::reject() {
    // Escape or closing the window stops a run that is going before the dialog closes.
    _run.cancel();
    BackdropDialog::reject();
}

void MeasureDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void MeasureDialog::_retranslate() {
    _title->setText(tr("Measure with the microphone"));
    _hint->setText(
        tr("Each output picked plays alone in turn: a sweep is played on the computer's output "
           "below, which feeds the processor, and recorded with the microphone at the listening "
           "position. The mutes and solos are put back afterwards."));
    _picksLabel->setText(tr("Outputs"));
    _referenceLabel->setText(tr("Reference output"));
    _reference->setItemText(0, tr("None"));
    for (int channel = 0; channel < outputCount; ++channel) {
        _reference->setItemText(channel + 1, nameOf(channel));
    }
    _reference->setToolTip(
        tr("Without a loopback: this output plays a short chirp before and after each sweep, "
           "which times the takes so that their arrivals compare, and takes out the "
           "microphone's clock drift"));
    for (int channel = 0; channel < outputCount; ++channel) {
        _picks.at(static_cast<std::size_t>(channel))->setText(nameOf(channel));
    }
    _align->setText(tr("Align…"));
    _align->setToolTip(
        tr("The automatic time alignment from the impulses just measured (Delay/Phase)"));
    _match->setText(tr("Match target…"));
    _match->setToolTip(tr("The automatic EQ of the selected output to the target"));
    _inputLabel->setText(tr("Microphone"));
    _outputLabel->setText(tr("Output to the processor"));
    _loopback->setText(
        tr("The input's right channel is a loopback of this output (times the take)"));
    _calibrationLabel->setText(tr("Calibration"));
    _levelLabel->setText(tr("Level"));
    _noCalibration->setToolTip(tr("Measures without a calibration file"));
    _level->setToolTip(tr("The microphone's level during the take"));
    _showCalibration();
    // While a run is going the button cancels it; otherwise it closes the dialog.
    _cancel->setText(_run.running() ? tr("Cancel") : tr("Close"));
    _measure->setText(tr("Measure"));
    // Measure is enabled only when both device lists have entries and no run is going.
    const bool devices = _input->count() > 0 && _output->count() > 0;
    _measure->setEnabled(devices && !_run.running());
    if (!devices) {
        _message->setText(tr("No microphone or output found"));
    }
}
