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
#include <cmath>

#include "core/measurements/impulse_text.h"
#include "core/models/device.h"
#include "ui/common/user_settings.h"
#include "ui/eq/audio_device_box.h"
#include "ui/eq/audio_memory.h"
#include "widgets/click_button.h"

namespace {

// The level bar's range, in dB below full scale.
constexpr int quietest = -60;

QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

}  // namespace

MeasureDialog::MeasureDialog(QWidget* window, int channel, std::function<void(const QString&)> load)
    : BackdropDialog(window, QSize(640, 330)),
      _channel(channel),
      _load(std::move(load)),
      _title(new QLabel(panel())),
      _hint(new QLabel(panel())),
      _inputLabel(new QLabel(panel())),
      _outputLabel(new QLabel(panel())),
      _calibrationLabel(new QLabel(panel())),
      _levelLabel(new QLabel(panel())),
      _input(new AudioDeviceBox(AudioDeviceBox::Kind::input, AudioMemory::load().input, panel())),
      _output(
          new AudioDeviceBox(AudioDeviceBox::Kind::output, AudioMemory::load().output, panel())),
      _loopback(new QCheckBox(panel())),
      _calibrationButton(new ClickButton({}, panel())),
      _noCalibration(new ClickButton(QStringLiteral("×"), panel())),
      _level(new QProgressBar(panel())),
      _message(new QLabel(panel())),
      _cancel(new ClickButton({}, panel())),
      _measure(new ClickButton({}, panel())) {
    setObjectName(QStringLiteral("measureDialog"));
    _title->setObjectName(QStringLiteral("dialogTitle"));
    _title->setAlignment(Qt::AlignCenter);
    _hint->setWordWrap(true);
    _message->setObjectName(QStringLiteral("dialogMessage"));
    _message->setWordWrap(true);
    _level->setRange(quietest, 0);
    _level->setValue(quietest);
    _level->setTextVisible(false);
    _noCalibration->setFixedWidth(28);
    for (auto* button : {_calibrationButton, _noCalibration, _cancel, _measure}) {
        button->setAutoDefault(false);
    }
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->addWidget(_inputLabel, 0, 0);
    grid->addWidget(_input, 0, 1, 1, 2);
    grid->addWidget(_outputLabel, 1, 0);
    grid->addWidget(_output, 1, 1, 1, 2);
    grid->addWidget(_loopback, 2, 1, 1, 2);
    grid->addWidget(_calibrationLabel, 3, 0);
    grid->addWidget(_calibrationButton, 3, 1);
    grid->addWidget(_noCalibration, 3, 2);
    grid->addWidget(_levelLabel, 4, 0);
    grid->addWidget(_level, 4, 1, 1, 2);
    grid->setColumnStretch(1, 1);
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addWidget(_message, 1);
    buttons->addWidget(_cancel);
    buttons->addWidget(_measure);
    content()->addWidget(_title);
    content()->addWidget(_hint);
    content()->addLayout(grid);
    content()->addStretch(1);
    content()->addLayout(buttons);

    const auto remembered = AudioMemory::load();
    _loopback->setChecked(remembered.loopback);
    if (!remembered.calibration.isEmpty()) {
        chooseCalibration(remembered.calibration);
    }
    connect(_input, &QComboBox::currentIndexChanged, this, [this] { _remember(); });
    connect(_output, &QComboBox::currentIndexChanged, this, [this] { _remember(); });
    connect(_loopback, &QCheckBox::toggled, this, [this] { _remember(); });
    _calibrationButton->setAction([this] {
        const auto path = QFileDialog::getOpenFileName(
            this, tr("The microphone's calibration file"), UserSettings::presetFolder(),
            tr("Calibration files (*.txt *.cal *.frd);;All files (*)"));
        if (!path.isEmpty()) {
            chooseCalibration(path);
        }
    });
    _noCalibration->setAction([this] { forgetCalibration(); });
    _cancel->setAction([this] { reject(); });
    _measure->setAction([this] { measure(); });
    connect(&_take, &SweepTake::levelChanged, this, [this](double peak) { _showLevel(peak); });
    connect(&_take, &SweepTake::measured, this,
            [this](const Impulse& impulse, double) { land(impulse); });
    connect(&_take, &SweepTake::failed, this, [this](const QString& reason) {
        _message->setText(reason);
        _measure->setEnabled(true);
    });
    _retranslate();
}

void MeasureDialog::chooseCalibration(const QString& path) {
    std::string error;
    auto calibration = MicCalibration::read(path.toStdString(), error);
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
    _calibrationButton->setToolTip(_calibrationPath);
    _noCalibration->setEnabled(_calibration.has_value());
}

void MeasureDialog::_remember() const {
    AudioMemory::save(
        {_input->chosenId(), _output->chosenId(), _loopback->isChecked(), _calibrationPath});
}

void MeasureDialog::measure() {
    const auto input = _input->device();
    const auto output = _output->device();
    if (input.isNull() || output.isNull()) {
        _message->setText(tr("Choose a microphone and an output"));
        return;
    }
    SweepTake::Plan plan;
    plan.loopback = _loopback->isChecked();
    if (!_take.start(output, input, plan)) {
        return;
    }
    _measure->setEnabled(false);
    _message->setText(tr("Measuring %1…").arg(nameOf(_channel)));
}

void MeasureDialog::_showLevel(double peak) {
    const double db = peak > 0 ? 20 * std::log10(peak) : quietest;
    _level->setValue(static_cast<int>(std::lround(std::clamp<double>(db, quietest, 0))));
    if (peak >= SweepTake::clipping) {
        _message->setText(tr("Clipping: lower the microphone's gain or the volume"));
    }
}

// Named by the output's number and the time, never by its name: the name is the user's text.
void MeasureDialog::land(const Impulse& impulse) {
    const auto corrected = _calibration ? _calibration->corrected(impulse) : impulse;
    const auto path =
        UserSettings::takesFolder() +
        QStringLiteral("/output-%1-%2.txt")
            .arg(_channel + 1)
            .arg(QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    QFile file(path);
    const auto text = ImpulseText::write(corrected);
    if (!file.open(QIODevice::WriteOnly) ||
        file.write(text.data(), static_cast<qint64>(text.size())) !=
            static_cast<qint64>(text.size())) {
        _message->setText(tr("The take could not be written to %1").arg(path));
        _measure->setEnabled(true);
        return;
    }
    file.close();
    _load(path);
    accept();
}

void MeasureDialog::reject() {
    _take.cancel();
    BackdropDialog::reject();
}

void MeasureDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        _retranslate();
    }
    BackdropDialog::changeEvent(event);
}

void MeasureDialog::_retranslate() {
    _title->setText(tr("Measure %1 with the microphone").arg(nameOf(_channel)));
    _hint->setText(
        tr("A sweep is played on the output below, which feeds the processor, and recorded with "
           "the microphone at the listening position. Only %1 should play: mute the other "
           "outputs or solo it first.")
            .arg(nameOf(_channel)));
    _inputLabel->setText(tr("Microphone"));
    _outputLabel->setText(tr("Output to the processor"));
    _loopback->setText(
        tr("The input's right channel is a loopback of this output (times the take)"));
    _calibrationLabel->setText(tr("Calibration"));
    _levelLabel->setText(tr("Level"));
    _noCalibration->setToolTip(tr("Measures without a calibration file"));
    _level->setToolTip(tr("The microphone's level during the take"));
    _showCalibration();
    _cancel->setText(tr("Cancel"));
    _measure->setText(tr("Measure"));
    const bool devices = _input->count() > 0 && _output->count() > 0;
    _measure->setEnabled(devices && !_take.busy());
    if (!devices) {
        _message->setText(tr("No microphone or output found"));
    }
}
