#pragma once

#include <QAudioDevice>
#include <QObject>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "audio/sweep_take.h"
#include "core/base/subscription.h"
#include "core/measurements/impulse.h"

class SoloRun;

// Every output picked, measured in turn: each soloed on the processor, a sweep played through
// the processor and recorded, its impulse handed on. The sweep's second of silence lets the
// mutes reach the processor before it plays. With a reference output for the timing, that
// output is soloed for its chirps and the one measured for the sweep between them. The run stops at
// the first take refused (the outputs measured before it keep theirs), at a cancel, or when the
// link drops; however it ends, the mutes and solos are then as they were before it.
class SweepRun : public QObject {
    Q_OBJECT

public:
    explicit SweepRun(SoloRun& solo, QObject* parent = nullptr);
    ~SweepRun() override;

    // False while a run goes on, or without an output to measure. With a `reference` output the
    // plan's timing is the acoustic reference.
    bool start(const QAudioDevice& output, const QAudioDevice& input, SweepTake::Plan plan,
               std::vector<int> channels, std::optional<int> reference = std::nullopt);
    // Ends the run; nothing more is reported.
    void cancel();
    bool running() const { return _next > 0 && _next <= _channels.size(); }

signals:
    // `channel` is being measured, the `index`th of `count` (from 0).
    void outputStarted(int channel, int index, int count);
    // The loudest sample of the input's latest block, 1 at full scale.
    void levelChanged(double peak);
    void measured(int channel, const Impulse& impulse);
    // Every output picked was measured.
    void finished();
    // Why the run stopped; the outputs measured before it keep their takes.
    void failed(const QString& reason);

private:
    void _measureNext();
    void _stop();

    SoloRun& _solo;
    SweepTake _take;
    QAudioDevice _output;
    QAudioDevice _input;
    SweepTake::Plan _plan;
    std::vector<int> _channels;
    std::optional<int> _reference;
    // The position after the output being measured; 0 before a run.
    std::size_t _next = 0;
    Subscription _dropped;
};
