/*
 * Drives a `LiveAnalyser` and draws its readings on an `EqualizerCurve`. The device boxes and the
 * resolution and averaging choices reach the analyser on start and whenever they change. The
 * analyser's spectrum, level and failure signals come back to `showSpectrum`, `showLevel` and the
 * message label. The latest reading is kept in `_latest` so that peak hold can be toggled without
 * waiting, and so that Keep can write its calibrated average to a file that `_load` then loads.
 * `open()` rereads the calibration each time, and `dismiss()` stops the analyser, clears the curve
 * and emits `closed`.
 */
#include "ui/eq/analyser_panel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <array>

#include "core/measurements/measurement.h"
#include "core/models/device.h"
#include "core/store/data_center.h"
#include "ui/common/user_settings.h"
#include "ui/eq/audio_device_box.h"
#include "ui/eq/audio_memory.h"
#include "ui/eq/equalizer_curve.h"
#include "ui/eq/input_level_bar.h"
#include "widgets/click_button.h"

namespace {

// The bands per octave on offer. Each item's data is the number and its text is built from it, so
// 12 reads "1/12 octave".
constexpr std::array<int, 5> resolutions = {3, 6, 12, 24, 48};

}  // namespace

AnalyserPanel::AnalyserPanel(EqualizerCurve& curve, std::function<void(const QString&)> load,
                             QWidget* parent)
    : QWidget(parent),
      _curve(curve),
      _load(std::move(load)),
      _title(new QLabel(this)),
      _inputLabel(new QLabel(this)),
      _input(new AudioDeviceBox(AudioDeviceBox::Kind::input, AudioMemory::load().input, this)),
      _noise(new QCheckBox(this)),
      _output(new AudioDeviceBox(AudioDeviceBox::Kind::output, AudioMemory::load().output, this)),
      _resolutionLabel(new QLabel(this)),
      _resolution(new QComboBox(this)),
      _averagingLabel(new QLabel(this)),
      _averaging(new QComboBox(this)),
      _peak(new QCheckBox(this)),
      _level(new InputLevelBar(this)),
      _message(new QLabel(this)),
      _restart(new ClickButton({}, this)),
      _start(new ClickButton({}, this)),
      _keep(new ClickButton({}, this)),
      _close(new ClickButton({}, this)) {
    setObjectName(QStringLiteral("analyserPanel"));
    _title->setObjectName(QStringLiteral("panelTitle"));
    _message->setObjectName(QStringLiteral("dialogMessage"));
    // Pink noise is on at first, so `start` needs an output until the box is unchecked.
    _noise->setChecked(true);
    for (const int bands : resolutions) {
        _resolution->addItem({}, bands);
    }
    // The item order must match indices 0 and 1 in `_retranslate`.
    _averaging->addItem({}, static_cast<int>(RealTimeAnalyser::Averaging::exponential));
    _averaging->addItem({}, static_cast<int>(RealTimeAnalyser::Averaging::untilStopped));
    _level->setFixedWidth(120);

    auto* devices = new QHBoxLayout;
    devices->setSpacing(8);
    devices->addWidget(_title);
    devices->addSpacing(8);
    devices->addWidget(_inputLabel);
    devices->addWidget(_input, 1);
    devices->addWidget(_level);
    devices->addSpacing(8);
    devices->addWidget(_noise);
    devices->addWidget(_output, 1);
    auto* options = new QHBoxLayout;
    options->setSpacing(8);
    options->addWidget(_resolutionLabel);
    options->addWidget(_resolution);
    options->addSpacing(6);
    options->addWidget(_averagingLabel);
    options->addWidget(_averaging);
    options->addSpacing(6);
    options->addWidget(_peak);
    options->addWidget(_message, 1);
    options->addWidget(_restart);
    options->addWidget(_start);
    options->addWidget(_keep);
    options->addWidget(_close);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(8, 4, 8, 4);
    layout->addLayout(devices);
    layout->addLayout(options);

    // A change in either box saves both current ids.
    connect(_input, &QComboBox::currentIndexChanged, this, [this] { _remember(); });
    connect(_output, &QComboBox::currentIndexChanged, this, [this] { _remember(); });
    // A change reaches a running analyser at once.
    connect(_resolution, &QComboBox::currentIndexChanged, this,
            [this] { _analyser.setBandsPerOctave(_resolution->currentData().toInt()); });
    connect(_averaging, &QComboBox::currentIndexChanged, this, [this] {
        _analyser.setAveraging(
            static_cast<RealTimeAnalyser::Averaging>(_averaging->currentData().toInt()));
    });
    // Redraws the last reading so the peak line appears or goes without waiting for a new
    // spectrum.
    connect(_peak, &QCheckBox::toggled, this, [this] {
        if (_latest) {
            showSpectrum(*_latest);
        }
    });
    _restart->setAction([this] { _analyser.restart(); });
    // One button both starts and stops; `_retranslate` relabels it from `running()`.
    _start->setAction([this] { _analyser.running() ? stop() : start(); });
    _keep->setAction([this] { keep(); });
    // Stays disabled until a reading with at least one frame arrives.
    _keep->setEnabled(false);
    _close->setAction([this] { dismiss(); });
    connect(&_analyser, &LiveAnalyser::spectrum, this,
            [this](const AnalyserReading& spectrum) { showSpectrum(spectrum); });
    connect(&_analyser, &LiveAnalyser::levelChanged, this,
            [this](double peak) { showLevel(peak); });
    // The reason stays in the message, and `_retranslate` sets the start button's label from
    // `running()` again.
    connect(&_analyser, &LiveAnalyser::failed, this, [this](const QString& reason) {
        _message->setText(reason);
        _retranslate();
    });
    _retranslate();
    // Hidden until `open()`.
    hide();
}

void AnalyserPanel::open() {
    // The calibration is read on every opening, so a path stored since the last one takes effect.
    _readCalibration();
    QWidget::show();
}

void AnalyserPanel::_readCalibration() {
    // Reset first, so that an empty path or a failed read leaves no earlier calibration in use.
    _calibration.reset();
    const auto path = AudioMemory::load().calibration;
    if (path.isEmpty()) {
        return;
    }
    std::string error;
    _calibration = MicCalibration::read(path.toStdString(), error);
    // On failure the panel still works, uncalibrated, with the error shown.
    if (!_calibration) {
        _message->setText(tr("Calibration not read: %1").arg(QString::fromStdString(error)));
    }
}

void AnalyserPanel::start() {
    const auto input = _input->device();
    // A null device means no output when pink noise is off.
    const auto output = _noise->isChecked() ? _output->device() : QAudioDevice();
    // An input is always needed; an output only when pink noise plays.
    if (input.isNull() || (_noise->isChecked() && output.isNull())) {
        _message->setText(tr("Choose a microphone and an output"));
        return;
    }
    // The previous run's reading is dropped so that Keep waits for one from this run.
    _latest.reset();
    _keep->setEnabled(false);
    _message->clear();
    // The boxes were filled before their signals were connected, so their first choices reach the
    // analyser only here.
    _analyser.setBandsPerOctave(_resolution->currentData().toInt());
    _analyser.setAveraging(
        static_cast<RealTimeAnalyser::Averaging>(_averaging->currentData().toInt()));
    _analyser.start(input, output);
    _retranslate();
}

void AnalyserPanel::stop() {
    _analyser.stop();
    // No more levels arrive once stopped, so the bar is put at rest.
    _level->rest();
    _retranslate();
}

void AnalyserPanel::dismiss() {
    stop();
    _latest.reset();
    // Removes the live traces from the curve.
    _curve.clearLive();
    hide();
    emit closed();
}

void AnalyserPanel::showSpectrum(const AnalyserReading& spectrum) {
    _latest = spectrum;
    // Keep needs at least one averaged frame.
    _keep->setEnabled(spectrum.frames > 0);
    // Without peak hold, the peak list handed to the curve is empty.
    _curve.setLive(_calibrated(spectrum.average), _peak->isChecked()
                                                      ? _calibrated(spectrum.peak)
                                                      : std::vector<RealTimeAnalyser::Point>{});
    emit spectrumShown();
}

std::vector<RealTimeAnalyser::Point> AnalyserPanel::_calibrated(
    std::vector<RealTimeAnalyser::Point> points) const {
    // The points are taken by value and returned changed; with no calibration they come back
    // untouched.
    if (!_calibration) {
        return points;
    }
    // `correct` works on parallel vectors of frequency and level. Only the levels are written
    // back, by index; the frequencies stay as they were.
    std::vector<double> frequencies;
    std::vector<double> levels;
    for (const auto& point : points) {
        frequencies.push_back(point.frequency);
        levels.push_back(point.level);
    }
    _calibration->correct(frequencies, levels);
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i].level = levels[i];
    }
    return points;
}

// Named by the output's number and the time, never by its name: the name is the user's text.
void AnalyserPanel::keep() {
    // There is nothing to keep before the first frame.
    if (!_latest || _latest->frames == 0) {
        return;
    }
    // The output selected when Keep is pressed names both the file and the message.
    const int channel = DataCenter::selectedChannel;
    std::vector<Measurement::Point> points;
    for (const auto& point : _calibrated(_latest->average)) {
        points.push_back({point.frequency, point.level, {}});
    }
    const auto text = Measurement::fromPoints(std::move(points))
                          .text(tr("Real-time analyser, dB against full scale").toStdString());
    // Channel 0 gives "output-1-analyser-" followed by the time to the second. Two keeps within
    // the same second get the same name, and the second write replaces the first, since
    // `WriteOnly` truncates.
    const auto path =
        UserSettings::takesFolder() +
        QStringLiteral("/output-%1-analyser-%2.txt")
            .arg(channel + 1)
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QFile file(path);
    // A short write counts as a failure, and then nothing is loaded.
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        _message->setText(tr("The average could not be written to %1").arg(path));
        return;
    }
    file.close();
    // Loaded only after the file is closed, so the load sees everything written.
    _load(path);
    _message->setText(tr("Kept as the measurement of %1")
                          .arg(QString::fromStdString(Device::instance().outputName(channel))));
}

// A warning stands while its cause lasts; too quiet only with the application's noise, since a
// source of the user's own may pause.
void AnalyserPanel::showLevel(double peak) {
    // The bar draws the peak and returns whether it clipped or was too quiet.
    const auto verdict = _level->showPeak(peak);
    QString warning;
    if (verdict == InputLevelBar::Verdict::clipped) {
        warning = tr("Clipping: lower the microphone's gain or the volume");
    } else if (verdict == InputLevelBar::Verdict::quiet && _noise->isChecked()) {
        warning = tr("Too quiet: raise the volume or the microphone's gain");
    }
    // The message changes only to show a warning or to clear one put there by this method, so
    // other messages, such as a failure reason, stay.
    if (!warning.isEmpty() || _warned) {
        _message->setText(warning);
    }
    _warned = !warning.isEmpty();
}

void AnalyserPanel::_remember() const {
    // Both ids are stored; loopback, calibration and reference keep their stored values.
    AudioMemory::saveDevices(_input->chosenId(), _output->chosenId());
}

void AnalyserPanel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    QWidget::changeEvent(event);
}

void AnalyserPanel::_retranslate() {
    _title->setText(tr("Real-time analyser"));
    _inputLabel->setText(tr("Microphone"));
    _noise->setText(tr("Pink noise on"));
    _noise->setToolTip(
        tr("Plays the application's pink noise on this output; without it the "
           "analyser shows whatever plays"));
    _resolutionLabel->setText(tr("Resolution"));
    // Each item's text comes from its data, so `resolutions` alone decides the labels.
    for (int item = 0; item < _resolution->count(); ++item) {
        _resolution->setItemText(item, tr("1/%1 octave").arg(_resolution->itemData(item).toInt()));
    }
    _averagingLabel->setText(tr("Average"));
    _averaging->setItemText(0, tr("Exponential"));
    _averaging->setItemText(1, tr("Until stopped"));
    _peak->setText(tr("Peak hold"));
    _restart->setText(tr("Restart"));
    _restart->setToolTip(tr("Starts the average and the peaks afresh"));
    // The label follows `running()`, which is why `start` and `stop` each call this.
    _start->setText(_analyser.running() ? tr("Stop") : tr("Start"));
    _keep->setText(tr("Keep"));
    _keep->setToolTip(
        tr("Makes the average the selected output's measurement, taken with the "
           "settings it plays now"));
    _close->setText(tr("Close"));
}
