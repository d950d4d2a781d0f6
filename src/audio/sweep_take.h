#pragma once

#include <QAudioDevice>
#include <QFutureWatcher>
#include <QObject>
#include <QString>
#include <optional>

#include "audio/audio_loop.h"
#include "core/measurements/acoustic_reference.h"
#include "core/measurements/impulse.h"
#include "core/measurements/sine_sweep.h"

// One output measured with a sweep: played on the chosen output (on the left, and on the right
// for a loopback cable back to the input's second channel), recorded from the chosen input, and
// turned into the impulse of what lay between them off the window's thread. With a loopback the
// impulse's time zero is where the loopback heard the sweep; with an acoustic reference, where a
// reference output's chirp before the sweep was heard (the take then tells when to hand the
// processor to the output measured and back); without either it is wherever the devices
// happened to start. A take that clipped, or whose impulse stands too close to its noise, is
// refused with the reason.
class SweepTake : public QObject {
    Q_OBJECT

public:
    enum class Timing { none, loopback, reference };
    struct Plan {
        double lowest = 20;
        double highest = 20000;
        double seconds = 3;
        double amplitude = 0.5;
        Timing timing = Timing::none;
        int sampleRate = 48000;
    };
    // A recorded sample this close to full scale has clipped.
    static constexpr double clipping = 0.99;
    // How far the impulse must stand above its noise, in dB: on this measure, a take of noise
    // alone reads about 13 dB, and a sweep heard at all far more.
    static constexpr double minimumConfidence = 20;
    // Recorded on after the sweep, for the room's decay and the devices' latency.
    static constexpr double tail = 0.6;  // seconds

    explicit SweepTake(QObject* parent = nullptr);

    // False while a take runs.
    bool start(const QAudioDevice& output, const QAudioDevice& input, const Plan& plan);
    // Ends the take; nothing is reported.
    void cancel();
    bool busy() const { return _loop.busy() || _watcher.isRunning(); }

    struct Result {
        std::optional<Impulse> impulse;
        double confidence = 0;
        QString error;
    };
    // What `take` of `sweep` played by `plan` holds: the impulse, or why it is refused.
    static Result analyse(const SineSweep& sweep, const Plan& plan, const AudioLoop::Take& take);

signals:
    // The loudest sample of the input's latest block, 1 at full scale.
    void levelChanged(double peak);
    // With an acoustic reference: the output measured is to play alone now (`measured`), or the
    // reference again.
    void handOver(bool measured);
    // `confidence`: how far the impulse stands above its noise, in dB.
    void measured(const Impulse& impulse, double confidence);
    void failed(const QString& reason);

private:
    void _report();
    void _follow(double seconds);

    AudioLoop _loop;
    std::optional<SineSweep> _sweep;
    std::optional<AcousticReference> _reference;
    // With a reference, how many hand-overs were told in this take.
    int _handed = 0;
    Plan _plan;
    QFutureWatcher<Result> _watcher;
    bool _cancelled = false;
};
