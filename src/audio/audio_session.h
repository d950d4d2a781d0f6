#pragma once

#include <QAudioDevice>
#include <QAudioFormat>
#include <QBuffer>
#include <QByteArray>
#include <QObject>
#include <QString>
#include <QTimer>
#include <memory>

class QAudioSink;
class QAudioSource;

// One take on the audio thread: a stereo signal played on an output while a stereo input is
// recorded, both as 32-bit floats, the recording running on for a while after the last sample
// played. Lives on the thread of AudioLoop, which starts and stops it.
class AudioSession : public QObject {
    Q_OBJECT

public:
    explicit AudioSession(QObject* parent = nullptr);
    ~AudioSession() override;

    // What every take plays and records: two channels of 32-bit floats.
    static QAudioFormat format(int sampleRate);

    // `played` holds interleaved left and right samples at `sampleRate`.
    void run(const QAudioDevice& output, const QAudioDevice& input, const QByteArray& played,
             int sampleRate, double tail);
    // Ends a take early; nothing is reported.
    void stop();

signals:
    // The loudest sample of the input's latest block, 1 at full scale.
    void levelChanged(double peak);
    // How much of the take the output has played, in seconds.
    void playedTo(double seconds);
    // Interleaved left and right samples.
    void finished(const QByteArray& recorded);
    void failed(const QString& reason);

private:
    void _read();
    void _played();
    void _finish();
    void _fail(const QString& reason);
    void _close();

    std::unique_ptr<QAudioSink> _sink;
    std::unique_ptr<QAudioSource> _source;
    QBuffer _playing;
    QIODevice* _recording = nullptr;
    QByteArray _recorded;
    QTimer _tail;
    QTimer _progress;
};
