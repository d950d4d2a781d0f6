/*
 * Runs one sweep take through an AudioLoop and analyses the recording on a worker thread. start
 * builds the sweep, and for reference timing the acoustic reference around it, then starts the
 * loop with what the output plays on the left and, on the right, the same signal for a loopback or
 * silence otherwise. While it plays, playedTo drives _follow, which emits the two hand-overs at
 * the reference's times. When the loop finishes, analyse runs through QtConcurrent on copies of
 * the sweep, plan and take, and _report emits its result unless cancel came first.
 */
#include "audio/sweep_take.h"

#include <QtConcurrent/QtConcurrentRun>
#include <algorithm>
#include <cmath>

#include "core/measurements/impulse_arrival.h"

SweepTake::SweepTake(QObject* parent) : QObject(parent) {
    connect(&_loop, &AudioLoop::levelChanged, this, &SweepTake::levelChanged);
    connect(&_loop, &AudioLoop::failed, this, &SweepTake::failed);
    connect(&_loop, &AudioLoop::playedTo, this, [this](double seconds) { _follow(seconds); });
    connect(&_loop, &AudioLoop::finished, this, [this](const AudioLoop::Take& take) {
        // Cleared when a recording arrives, so a cancel made from here on, while the analysis
        // runs, still silences _report.
        _cancelled = false;
        _watcher.setFuture(QtConcurrent::run(
            [sweep = *_sweep, plan = _plan, take] { return analyse(sweep, plan, take); }));
    });
    connect(&_watcher, &QFutureWatcher<Result>::finished, this, [this] { _report(); });
}

bool SweepTake::start(const QAudioDevice& output, const QAudioDevice& input, const Plan& plan) {
    if (busy()) {
        return false;
    }
    _plan = plan;
    _sweep.emplace(plan.lowest, plan.highest, plan.seconds, plan.sampleRate, plan.amplitude);
    _reference.reset();
    _handed = 0;
    if (plan.timing == Timing::reference) {
        _reference.emplace(*_sweep);
    }
    // With a reference the output plays the reference's whole signal, chirps and sweep, not the
    // bare sweep.
    const auto& played = _reference ? _reference->played() : _sweep->played();
    // Silence of the same length goes to the second channel whenever there is no loopback.
    const std::vector<double> silent(played.size(), 0.0);
    return _loop.start(output, input, played, plan.timing == Timing::loopback ? played : silent,
                       plan.sampleRate, tail);
}

void SweepTake::_follow(double seconds) {
    if (!_reference) {
        return;
    }
    // _handed steps 0, 1, 2, so each hand-over is emitted once per take although playedTo reports
    // many times, and the switch back comes only after the switch to the measured output.
    if (_handed == 0 && seconds >= _reference->measuredFrom()) {
        _handed = 1;
        emit handOver(true);
    } else if (_handed == 1 && seconds >= _reference->referenceFrom()) {
        _handed = 2;
        emit handOver(false);
    }
}

void SweepTake::cancel() {
    _loop.cancel();
    _cancelled = true;
}

SweepTake::Result SweepTake::analyse(const SineSweep& sweep, const Plan& plan,
                                     const AudioLoop::Take& take) {
    Result result;
    double peak = 0;
    // Only the first input channel is checked for clipping, the one the impulse is taken from.
    for (const double sample : take.left) {
        peak = std::max(peak, std::abs(sample));
    }
    // A sample of magnitude 0.995, for instance, refuses the whole take.
    if (peak >= clipping) {
        result.error = tr("The input clipped: lower the microphone's gain or the volume");
        return result;
    }
    std::optional<Impulse> timed;
    if (plan.timing == Timing::reference) {
        const AcousticReference reference(sweep);
        auto referenced = reference.impulseOf(take.left, tail);
        if (!referenced.impulse) {
            result.error = referenced.problem == AcousticReference::Problem::clocksApart
                               ? tr("The reference output's chirps were not heard where they "
                                    "were played: is the reference output heard?")
                               : tr("The take ended before the reference output's chirps");
            return result;
        }
        timed = std::move(referenced.impulse);
    }
    // The reference's impulse is used when there is one; otherwise a loopback deconvolves against
    // the second channel, and with no timing only the first channel is used.
    auto impulse = timed                             ? std::move(*timed)
                   : plan.timing == Timing::loopback ? sweep.impulseOf(take.left, take.right, tail)
                                                     : sweep.impulseOf(take.left, tail);
    result.confidence = ImpulseArrival::of(impulse, {plan.lowest, plan.highest}).confidence;
    // Silence has no confidence at all.
    if (!(result.confidence >= minimumConfidence)) {
        // Values are rounded for the message, so a confidence of 13.4 dB reads as 13 against 20.
        result.error = tr("Too close to the noise (%1 dB above it, at least %2 needed): raise the "
                          "volume")
                           .arg(std::lround(result.confidence))
                           .arg(std::lround(minimumConfidence));
        return result;
    }
    result.impulse = std::move(impulse);
    return result;
}

void SweepTake::_report() {
    // A take cancelled while its analysis ran has its result dropped.
    if (_cancelled) {
        return;
    }
    const auto result = _watcher.result();
    if (!result.impulse) {
        emit failed(result.error);
        return;
    }
    emit measured(*result.impulse, result.confidence);
}
