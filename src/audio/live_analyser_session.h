#pragma once

#include <QAudioDevice>
#include <QObject>
#include <QString>
#include <QTimer>
#include <cstddef>
#include <memory>
#include <vector>

#include "audio/analyser_reading.h"
#include "core/measurements/real_time_analyser.h"

class QAudioSink;
class QAudioSource;
class QIODevice;

// The real-time analyser on the audio thread: the input's first channel cut into frames of the
// analyser's length, a frame every `hop` samples (frames overlap, which the periodic noise
// allows), each added to the analyser and the spectrum reported; perhaps the application's pink
// noise played at the same time. The noise is written whenever the output has room for a period
// of the writing timer: an output that pulled from a source that is never empty kept this thread
// so busy that the input came in a few bursts a second.
class LiveAnalyserSession : public QObject {
    Q_OBJECT

public:
    // A frame ends every 62.5 ms at 48 kHz: sixteen spectra a second.
    static constexpr std::size_t hop = 3000;

    explicit LiveAnalyserSession(QObject* parent = nullptr);
    ~LiveAnalyserSession() override;

    // `noise` is one period, played over and over on `output` (none: nothing is played); its
    // length is the analyser's.
    void run(const QAudioDevice& input, const QAudioDevice& output,
             const std::vector<double>& noise, int sampleRate);
    void stop();
    void setBandsPerOctave(int bands);
    void setAveraging(RealTimeAnalyser::Averaging averaging);
    void restart();

signals:
    void levelChanged(double peak);
    void spectrum(const AnalyserReading& spectrum);
    void failed(const QString& reason);

private:
    void _read();
    void _play();
    void _fail(const QString& reason);
    void _close();

    std::unique_ptr<RealTimeAnalyser> _analyser;
    int _bands = 3;
    RealTimeAnalyser::Averaging _averaging = RealTimeAnalyser::Averaging::exponential;
    std::unique_ptr<QAudioSource> _source;
    QIODevice* _recording = nullptr;
    std::unique_ptr<QAudioSink> _sink;
    QIODevice* _playing = nullptr;
    QTimer _writing;
    std::vector<float> _noise;  // interleaved
    std::size_t _noisePosition = 0;
    // The latest input samples, the microphone's channel only.
    std::vector<double> _heard;
    std::size_t _sinceFrame = 0;
};
