#pragma once

#include <QAudioDevice>
#include <QObject>
#include <QString>
#include <QThread>
#include <vector>

class AudioSession;

// Plays a stereo signal on an output while recording a stereo input (the microphone on the left,
// perhaps a loopback on the right), on a thread of its own: the window never waits for audio.
// One take at a time; what it recorded, or why it failed, is reported on the thread that made
// the loop.
class AudioLoop : public QObject {
    Q_OBJECT

public:
    struct Take {
        std::vector<double> left;
        std::vector<double> right;
    };

    explicit AudioLoop(QObject* parent = nullptr);
    ~AudioLoop() override;

    // Plays `left` and `right` (of the same length) at `sampleRate`, recording until `tail`
    // seconds after the last sample left; false while a take runs.
    bool start(const QAudioDevice& output, const QAudioDevice& input,
               const std::vector<double>& left, const std::vector<double>& right, int sampleRate,
               double tail);
    // Ends the take; nothing is reported.
    void cancel();
    bool busy() const { return _busy; }

signals:
    // The loudest sample of the input's latest block, 1 at full scale.
    void levelChanged(double peak);
    // How much of the take the output has played, in seconds.
    void playedTo(double seconds);
    void finished(const AudioLoop::Take& take);
    void failed(const QString& reason);

private:
    QThread _thread;
    AudioSession* _session;
    bool _busy = false;
};
