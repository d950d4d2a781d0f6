#pragma once

#include <QString>
#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "audio/sweep_run.h"
#include "core/measurements/mic_calibration.h"
#include "core/store/mode_model.h"
#include "widgets/backdrop_dialog.h"

class AudioDeviceBox;
class ClickButton;
class InputLevelBar;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;
class SoloRun;

// Measures the outputs picked with the microphone, one after the other: each soloed on the
// processor, a sweep played on the computer's output that feeds the processor and recorded with
// the microphone at the listening position (its right channel perhaps a loopback of that output,
// which times the takes), the microphone's calibration taken out. Each take is written to the
// takes folder as an impulse export and loaded as its output's measurement, taken with its
// settings as they are; with a loopback it is also remembered for the automatic alignment. The
// run goes on on the audio thread with its progress shown: the window never waits, "Cancel" ends
// it, and the mutes and solos are as before whatever ends it. Afterwards the dialog offers the
// automatic alignment and the automatic EQ. The devices, the loopback and the calibration file
// are remembered.
class MeasureDialog : public BackdropDialog {
    Q_OBJECT

public:
    // `load` loads a file as an output's measurement.
    MeasureDialog(QWidget* window, SoloRun& solo, std::function<void(int, const QString&)> load);

    AudioDeviceBox* inputBox() const { return _input; }
    AudioDeviceBox* outputBox() const { return _output; }
    QCheckBox* loopbackBox() const { return _loopback; }
    QComboBox* referenceBox() const { return _reference; }
    QCheckBox* outputPick(int channel) const {
        return _picks.at(static_cast<std::size_t>(channel));
    }
    ClickButton* calibrationButton() const { return _calibrationButton; }
    ClickButton* measureButton() const { return _measure; }
    ClickButton* alignButton() const { return _align; }
    ClickButton* matchButton() const { return _match; }
    InputLevelBar* levelBar() const { return _level; }
    QProgressBar* progressBar() const { return _progress; }
    QLabel* message() const { return _message; }

    // Reads `path` as the microphone's calibration; a file that fails says why and keeps the
    // one before.
    void chooseCalibration(const QString& path);
    void forgetCalibration();
    // The outputs picked, in turn.
    void measure();
    // What a take of `channel` found: corrected, written and loaded.
    void land(int channel, const Impulse& impulse);
    // Every output picked was measured: what to do next is offered.
    void offerNext();

    // Ends a run that goes on, then closes.
    void reject() override;

signals:
    // The measured outputs' impulses are remembered for the automatic alignment.
    void alignWanted();
    void matchWanted();

protected:
    void changeEvent(QEvent* event) override;

private:
    std::vector<int> _picked() const;
    std::optional<int> _referenceOutput() const;
    // Whether the takes' time zeros compare: a loopback or a reference output times them.
    bool _timed() const;
    void _remember() const;
    void _showLevel(double peak);
    void _showProgress(int channel, int index, int count);
    void _showCalibration();
    void _stopped(const QString& reason);
    void _retranslate();

    std::function<void(int, const QString&)> _load;
    SweepRun _run;
    std::optional<MicCalibration> _calibration;
    QString _calibrationPath;
    // The outputs the last run measured.
    std::vector<int> _measured;
    QLabel* _title;
    QLabel* _hint;
    QLabel* _inputLabel;
    QLabel* _outputLabel;
    QLabel* _calibrationLabel;
    QLabel* _levelLabel;
    QLabel* _picksLabel;
    AudioDeviceBox* _input;
    AudioDeviceBox* _output;
    QCheckBox* _loopback;
    QLabel* _referenceLabel;
    QComboBox* _reference;
    std::array<QCheckBox*, outputCount> _picks{};
    ClickButton* _calibrationButton;
    ClickButton* _noCalibration;
    InputLevelBar* _level;
    QProgressBar* _progress;
    QLabel* _message;
    ClickButton* _align;
    ClickButton* _match;
    ClickButton* _cancel;
    ClickButton* _measure;
};
