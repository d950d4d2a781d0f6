#pragma once

#include <QAudioDevice>
#include <QObject>
#include <QString>
#include <QThread>
#include <cstddef>

#include "audio/analyser_reading.h"
#include "core/measurements/real_time_analyser.h"

class LiveAnalyserSession;

// The real-time analyser as the window uses it: the microphone analysed on a thread of its own
// while the application's pink noise plays on the chosen output, or while something else plays
// (an external source). The spectrum comes about ten times a second.
class LiveAnalyser : public QObject {
    Q_OBJECT

public:
    // The analyser's frame and the noise's period: bins of 2.9 Hz at 48 kHz.
    static constexpr std::size_t length = 16384;
    static constexpr int sampleRate = 48000;
    // The noise's loudness, well short of clipping the processor's input.
    static constexpr double noiseRms = 0.1;

    explicit LiveAnalyser(QObject* parent = nullptr);
    ~LiveAnalyser() override;

    // With `output` null nothing is played.
    void start(const QAudioDevice& input, const QAudioDevice& output);
    void stop();
    bool running() const { return _running; }
    void setBandsPerOctave(int bands);
    void setAveraging(RealTimeAnalyser::Averaging averaging);
    // Starts the average and the peaks afresh.
    void restart();

signals:
    // The loudest sample of the input's latest block, 1 at full scale.
    void levelChanged(double peak);
    void spectrum(const AnalyserReading& spectrum);
    void failed(const QString& reason);

private:
    QThread _thread;
    LiveAnalyserSession* _session;
    bool _running = false;
};
