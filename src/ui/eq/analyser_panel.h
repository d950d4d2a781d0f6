#pragma once

#include <QString>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "audio/live_analyser.h"
#include "core/measurements/mic_calibration.h"

class AudioDeviceBox;
class ClickButton;
class EqualizerCurve;
class InputLevelBar;
class QCheckBox;
class QComboBox;
class QLabel;
class QProgressBar;

// The real-time analyser under the EQ curve, in place of the band boxes while it is open: the
// microphone, and the output that plays the application's pink noise (or nothing, for a source
// of the user's own); the resolution, the averaging and peak hold. The spectrum is drawn on the
// curve as it comes, the microphone's calibration taken out. "Keep" makes the average the
// selected output's measurement, taken with the settings it plays now: written to the takes
// folder and loaded like a file. Analysing runs on the audio thread; the window never waits.
class AnalyserPanel : public QWidget {
    Q_OBJECT

public:
    // `load` loads a file as the selected output's measurement.
    AnalyserPanel(EqualizerCurve& curve, std::function<void(const QString&)> load,
                  QWidget* parent = nullptr);

    void open();
    void start();
    void stop();
    // The average so far as the selected output's measurement.
    void keep();
    // Stops and closes.
    void dismiss();
    // What the analyser heard, as the audio thread reports it.
    void showSpectrum(const AnalyserReading& spectrum);
    // The loudest sample of the input's latest block, 1 at full scale; a level that clipped, or
    // the application's noise heard too quietly, is warned of while it lasts.
    void showLevel(double peak);

    AudioDeviceBox* inputBox() const { return _input; }
    AudioDeviceBox* outputBox() const { return _output; }
    QCheckBox* noiseBox() const { return _noise; }
    QComboBox* resolutionBox() const { return _resolution; }
    QComboBox* averagingBox() const { return _averaging; }
    QCheckBox* peakBox() const { return _peak; }
    ClickButton* startButton() const { return _start; }
    ClickButton* keepButton() const { return _keep; }
    QLabel* message() const { return _message; }

signals:
    void closed();
    // A spectrum was drawn on the curve.
    void spectrumShown();

protected:
    void changeEvent(QEvent* event) override;

private:
    // The spectrum's points with the calibration taken out.
    std::vector<RealTimeAnalyser::Point> _calibrated(
        std::vector<RealTimeAnalyser::Point> points) const;
    void _remember() const;
    void _readCalibration();
    void _retranslate();

    EqualizerCurve& _curve;
    std::function<void(const QString&)> _load;
    LiveAnalyser _analyser;
    std::optional<MicCalibration> _calibration;
    std::optional<AnalyserReading> _latest;
    // Whether the message holds a warning about the level.
    bool _warned = false;
    QLabel* _title;
    QLabel* _inputLabel;
    AudioDeviceBox* _input;
    QCheckBox* _noise;
    AudioDeviceBox* _output;
    QLabel* _resolutionLabel;
    QComboBox* _resolution;
    QLabel* _averagingLabel;
    QComboBox* _averaging;
    QCheckBox* _peak;
    InputLevelBar* _level;
    QLabel* _message;
    ClickButton* _restart;
    ClickButton* _start;
    ClickButton* _keep;
    ClickButton* _close;
};
