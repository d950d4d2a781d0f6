#pragma once

#include <QAudioDevice>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <cstddef>
#include <vector>

#include "audio/live_analyser.h"
#include "core/base/subscription.h"

class SoloRun;

// Every output picked heard in turn with the application's pink noise, for matching their
// levels: the noise plays throughout while each output is soloed on the processor; once the
// mutes have reached it and the room has filled, the analyser's average starts afresh, and after
// a while the level over the output's passband is taken. The run stops at a cancel, when the
// audio fails or when the link drops; however it ends, the mutes and solos are then as before.
class LevelRun : public QObject {
    Q_OBJECT

public:
    // From soloing an output to starting its average.
    static constexpr int settleMs = 700;
    // How long each output's average runs.
    static constexpr int listenMs = 1500;

    explicit LevelRun(SoloRun& solo, QObject* parent = nullptr);
    ~LevelRun() override;

    // False while a run goes on, or without an output to hear.
    bool start(const QAudioDevice& output, const QAudioDevice& input, std::vector<int> channels);
    void cancel();
    bool running() const { return _next > 0; }

signals:
    // `channel` is being heard, the `index`th of `count` (from 0).
    void outputStarted(int channel, int index, int count);
    // The loudest sample of the input's latest block, 1 at full scale.
    void levelChanged(double peak);
    // Its noise over its passband, in dB against full scale.
    void heard(int channel, double level);
    void finished();
    void failed(const QString& reason);

private:
    void _hearNext();
    void _take(const AnalyserReading& spectrum);
    void _stop();

    SoloRun& _solo;
    LiveAnalyser _analyser;
    std::vector<int> _channels;
    // The position after the output being heard; 0 when no run goes on.
    std::size_t _next = 0;
    bool _listening = false;
    QElapsedTimer _since;
    Subscription _dropped;
};
