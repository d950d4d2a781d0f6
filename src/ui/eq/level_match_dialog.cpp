/*
 * Lets the user pick outputs and devices, then drives a SoloRun that plays each picked output in
 * turn. Run signals update the level bar, the progress bar and the message. Each heard level joins
 * _heard, and LevelMatch::propose turns _heard plus the subwoofer balance into the proposed
 * volumes shown in _results. Apply records those proposals as one undo step and closes the dialog.
 * _retranslate also sets which buttons are enabled and the Cancel/Close label, so it is called
 * again whenever a run starts or stops.
 */
#include "ui/eq/level_match_dialog.h"

#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

#include "core/models/device.h"
#include "core/models/mute.h"
#include "core/models/volume.h"
#include "ui/common/edit_history.h"
#include "ui/eq/audio_device_box.h"
#include "ui/eq/audio_memory.h"
#include "ui/eq/input_level_bar.h"
#include "widgets/click_button.h"

namespace {

QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

QString decibels(double value) {
    return QString::number(value, 'f', 2);
}

}  // namespace

LevelMatchDialog::LevelMatchDialog(QWidget* window, SoloRun& solo, EditHistory& history)
    : BackdropDialog(window, QSize(720, 560)),
      _history(history),
      _run(solo),
      _title(new QLabel(panel())),
      _hint(new QLabel(panel())),
      _inputLabel(new QLabel(panel())),
      _outputLabel(new QLabel(panel())),
      _levelLabel(new QLabel(panel())),
      _picksLabel(new QLabel(panel())),
      _balanceLabel(new QLabel(panel())),
      _input(new AudioDeviceBox(AudioDeviceBox::Kind::input, AudioMemory::load().input, panel())),
      _output(
          new AudioDeviceBox(AudioDeviceBox::Kind::output, AudioMemory::load().output, panel())),
      _balance(new QDoubleSpinBox(panel())),
      _level(new InputLevelBar(panel())),
      _progress(new QProgressBar(panel())),
      _results(new QLabel(panel())),
      _message(new QLabel(panel())),
      _cancel(new ClickButton({}, panel())),
      _measure(new ClickButton({}, panel())),
      _apply(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("levelMatchDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _hint->setWordWrap(true);
    _message->setObjectName(QStringLiteral("dialogMessage"));
    _message->setWordWrap(true);
    _results->setAlignment(Qt::AlignTop | Qt::AlignLeft);
    // Without keyboard tracking, valueChanged fires only when an edit is committed, so proposals
    // are not rebuilt for every keystroke.
    _balance->setRange(-10, 15);
    _balance->setDecimals(1);
    _balance->setSingleStep(0.5);
    _balance->setSuffix(QStringLiteral(" dB"));
    _balance->setKeyboardTracking(false);
    _balance->setFixedWidth(96);
    _progress->setTextVisible(false);
    _progress->setValue(0);
    // Without auto-default, Enter does not press a button that merely has focus.
    for (auto* button : {_cancel, _measure, _apply}) {
        button->setAutoDefault(false);
    }
    auto* picks = new QGridLayout;
    picks->setHorizontalSpacing(8);
    for (int channel = 0; channel < outputCount; ++channel) {
        auto* pick = new QCheckBox(panel());
        // The outputs the user has playing.
        pick->setChecked(!Mute::instance().get(channel) || Mute::instance().getSolo(channel));
        // Four pick boxes to a row: channel 5 goes to row 1, column 1.
        picks->addWidget(pick, channel / 4, channel % 4);
        _picks.at(static_cast<std::size_t>(channel)) = pick;
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(_inputLabel, 0, 0);
    grid->addWidget(_input, 0, 1);
    grid->addWidget(_outputLabel, 1, 0);
    grid->addWidget(_output, 1, 1);
    grid->addWidget(_levelLabel, 2, 0);
    grid->addWidget(_level, 2, 1);
    grid->addWidget(_picksLabel, 3, 0, Qt::AlignTop);
    grid->addLayout(picks, 3, 1);
    grid->addWidget(_balanceLabel, 4, 0);
    grid->addWidget(_balance, 4, 1, Qt::AlignLeft);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(_message, 1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_measure);
    buttons->addWidget(_apply);
    content()->addWidget(_title);
    content()->addWidget(_hint);
    content()->addLayout(grid);
    content()->addWidget(_results, 1);
    content()->addWidget(_progress);
    content()->addLayout(buttons);

    connect(_input, &QComboBox::currentIndexChanged, this, [this] { _remember(); });
    connect(_output, &QComboBox::currentIndexChanged, this, [this] { _remember(); });
    connect(_balance, &QDoubleSpinBox::valueChanged, this, [this] { _propose(); });
    // While a run is going, Cancel stops it and keeps the dialog open; otherwise it closes the
    // dialog.
    _cancel->setAction([this] {
        if (_run.running()) {
            _run.cancel();
            _stopped(tr("Cancelled"));
            return;
        }
        reject();
    });
    _measure->setAction([this] { measure(); });
    _apply->setAction([this] { apply(); });
    // Stays off until at least one proposal exists.
    _apply->setEnabled(false);
    connect(&_run, &LevelRun::levelChanged, this, [this](double peak) { _showLevel(peak); });
    // The index is zero-based: index 0 of 3 reads "1 of 3" and leaves the bar at 0/3, so the bar
    // counts the outputs already finished.
    connect(&_run, &LevelRun::outputStarted, this, [this](int channel, int index, int count) {
        _progress->setRange(0, count);
        _progress->setValue(index);
        _message->setText(
            tr("Listening to %1 (%2 of %3)…").arg(nameOf(channel)).arg(index + 1).arg(count));
    });
    connect(&_run, &LevelRun::heard, this,
            [this](int channel, double level) { hear(channel, level); });
    connect(&_run, &LevelRun::finished, this, [this] { _stopped(tr("Every output heard")); });
    connect(&_run, &LevelRun::failed, this, [this](const QString& reason) { _stopped(reason); });
    _retranslate();
}

void LevelMatchDialog::measure() {
    const auto input = _input->device();
    const auto output = _output->device();
    if (input.isNull() || output.isNull()) {
        _message->setText(tr("Choose a microphone and an output"));
        return;
    }
    std::vector<int> channels;
    for (int channel = 0; channel < outputCount; ++channel) {
        if (_picks.at(static_cast<std::size_t>(channel))->isChecked()) {
            channels.push_back(channel);
        }
    }
    // At least one output must be picked before a run can start.
    if (channels.empty()) {
        _message->setText(tr("Pick the outputs to match"));
        return;
    }
    // When the run does not start, the previous results and proposals stay as they were.
    if (!_run.start(output, input, channels)) {
        return;
    }
    // Clearing _heard and re-proposing empties the results and turns Apply off; _retranslate then
    // shows Cancel and disables Measure for the running run.
    _heard.clear();
    _propose();
    _retranslate();
}

void LevelMatchDialog::hear(int channel, double level) {
    // A channel heard again replaces its earlier level, so each channel is counted once, at its
    // latest level.
    std::erase_if(_heard,
                  [channel](const LevelMatch::Heard& heard) { return heard.channel == channel; });
    _heard.push_back({channel, level});
    _propose();
}

void LevelMatchDialog::_propose() {
    // Proposals are recomputed from every level heard so far and the current balance, so changing
    // the balance updates them without measuring again.
    _proposals = LevelMatch::propose(_heard, _balance->value());
    QStringList lines;
    for (const auto& proposal : _proposals) {
        lines.push_back(tr("%1: heard at %2 dB, volume %3 → %4 dB")
                            .arg(nameOf(proposal.channel), decibels(proposal.heard),
                                 decibels(Volume::instance().output(proposal.channel)),
                                 decibels(proposal.volume)));
    }
    _results->setText(lines.join(QLatin1Char('\n')));
    // Apply stays off while a run is going, even if some proposals already exist.
    _apply->setEnabled(!_proposals.empty() && !_run.running());
}

void LevelMatchDialog::apply() {
    if (_proposals.empty()) {
        return;
    }
    _history.record(tr("level matching"),
                    [proposals = _proposals] { LevelMatch::apply(proposals); });
    accept();
}

void LevelMatchDialog::_stopped(const QString& reason) {
    // The bar is filled to its end even when the run was cancelled or failed.
    _progress->setValue(_progress->maximum());
    _level->rest();
    _retranslate();
    // Set from the proposals alone, because the run has ended by the time this is reached.
    _apply->setEnabled(!_proposals.empty());
    _message->setText(reason);
}

// A warning stands while its cause lasts.
void LevelMatchDialog::_showLevel(double peak) {
    // The message is written when there is a warning, or when the previous level left a warning
    // that must now be cleared; otherwise the progress text from outputStarted stays.
    const auto verdict = _level->showPeak(peak);
    QString warning;
    if (verdict == InputLevelBar::Verdict::clipped) {
        warning = tr("Clipping: lower the microphone's gain or the volume");
    } else if (verdict == InputLevelBar::Verdict::quiet) {
        warning = tr("Too quiet: raise the volume or the microphone's gain");
    }
    if (!warning.isEmpty() || _warned) {
        _message->setText(warning);
    }
    _warned = !warning.isEmpty();
}

void LevelMatchDialog::_remember() const {
    // Both device choices are saved whenever either box changes.
    AudioMemory::saveDevices(_input->chosenId(), _output->chosenId());
}

void LevelMatchDialog::reject() {
    // Cancelling first means a close by Escape or by the window also stops the run; it is called
    // even when nothing is running.
    _run.cancel();
    BackdropDialog::reject();
}

void LevelMatchDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
        // Rebuilds the result lines so they appear in the new language.
        _propose();
    }
    BackdropDialog::changeEvent(event);
}

void LevelMatchDialog::_retranslate() {
    _title->setText(tr("Match the outputs' levels"));
    _hint->setText(
        tr("Each output picked plays the application's pink noise alone in turn, and the "
           "microphone at the listening position hears its level over its passband. Left and "
           "right are brought to the quieter of the two, the subwoofers to the front plus the "
           "balance below. The mutes and solos are put back afterwards."));
    _inputLabel->setText(tr("Microphone"));
    _outputLabel->setText(tr("Output to the processor"));
    _levelLabel->setText(tr("Level"));
    _picksLabel->setText(tr("Outputs"));
    for (int channel = 0; channel < outputCount; ++channel) {
        _picks.at(static_cast<std::size_t>(channel))->setText(nameOf(channel));
    }
    _balanceLabel->setText(tr("Subwoofer to front"));
    _balance->setToolTip(tr("How much louder the subwoofers should be than the front"));
    _cancel->setText(_run.running() ? tr("Cancel") : tr("Close"));
    _measure->setText(tr("Measure"));
    _apply->setText(tr("Apply"));
    // Measure needs entries in both device boxes and no run going; the "not found" message is only
    // ever set here, never cleared.
    const bool devices = _input->count() > 0 && _output->count() > 0;
    _measure->setEnabled(devices && !_run.running());
    if (!devices) {
        _message->setText(tr("No microphone or output found"));
    }
}
