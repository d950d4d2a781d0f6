#pragma once

#include <QString>
#include <functional>
#include <optional>

#include "audio/sweep_take.h"
#include "core/measurements/mic_calibration.h"
#include "widgets/backdrop_dialog.h"

class AudioDeviceBox;
class ClickButton;
class QCheckBox;
class QLabel;
class QProgressBar;

// Measures one output with the microphone: a sweep played on the computer's output that feeds
// the processor, recorded from the microphone at the listening position (its right channel
// perhaps a loopback of that output, which times the take), the microphone's calibration taken
// out. The take is written to the takes folder as an impulse export and loaded as the output's
// measurement, taken with its settings as they are. The devices, the loopback and the
// calibration file are remembered. The take runs on the audio thread: the window never waits,
// and "Cancel" ends it.
class MeasureDialog : public BackdropDialog {
    Q_OBJECT

public:
    // `load` loads a file as the output's measurement.
    MeasureDialog(QWidget* window, int channel, std::function<void(const QString&)> load);

    AudioDeviceBox* inputBox() const { return _input; }
    AudioDeviceBox* outputBox() const { return _output; }
    QCheckBox* loopbackBox() const { return _loopback; }
    ClickButton* calibrationButton() const { return _calibrationButton; }
    ClickButton* measureButton() const { return _measure; }
    QProgressBar* levelBar() const { return _level; }
    QLabel* message() const { return _message; }

    // Reads `path` as the microphone's calibration; a file that fails says why and keeps the
    // one before.
    void chooseCalibration(const QString& path);
    void forgetCalibration();
    void measure();
    // What a take found: corrected, written and loaded; the dialog closes.
    void land(const Impulse& impulse);

    // Ends a take that runs, then closes.
    void reject() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    void _remember() const;
    void _showLevel(double peak);
    void _showCalibration();
    void _retranslate();

    int _channel;
    std::function<void(const QString&)> _load;
    SweepTake _take;
    std::optional<MicCalibration> _calibration;
    QString _calibrationPath;
    QLabel* _title;
    QLabel* _hint;
    QLabel* _inputLabel;
    QLabel* _outputLabel;
    QLabel* _calibrationLabel;
    QLabel* _levelLabel;
    AudioDeviceBox* _input;
    AudioDeviceBox* _output;
    QCheckBox* _loopback;
    ClickButton* _calibrationButton;
    ClickButton* _noCalibration;
    QProgressBar* _level;
    QLabel* _message;
    ClickButton* _cancel;
    ClickButton* _measure;
};
