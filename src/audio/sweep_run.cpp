/*
 * Measures the picked outputs one after another. start stores the devices, plan and channel list,
 * begins the solo state and calls _measureNext, which solos the next output (or the reference),
 * announces it and starts a take; each measured take calls _measureNext again. A refused take, a
 * dropped link or a cancel goes through _stop, which cancels the take, sets _next back to 0 and
 * ends the solo state. Because running() is read from _next, handlers that fire after a stop find
 * it false and report nothing.
 */
#include "audio/sweep_run.h"

#include "core/models/device.h"
#include "core/models/solo_run.h"

namespace {

QString nameOf(int channel) {
    return QString::fromStdString(Device::instance().outputName(channel));
}

}  // namespace

SweepRun::SweepRun(SoloRun& solo, QObject* parent) : QObject(parent), _solo(solo) {
    connect(&_take, &SweepTake::levelChanged, this, &SweepRun::levelChanged);
    // The take hands over twice per sweep: first to the output measured, which _next - 1 names
    // because _measureNext has already moved past it, then back to the reference.
    connect(&_take, &SweepTake::handOver, this, [this](bool measured) {
        if (running() && _reference) {
            _solo.play(measured ? _channels.at(_next - 1) : *_reference);
        }
    });
    connect(&_take, &SweepTake::measured, this, [this](const Impulse& impulse, double) {
        if (!running()) {
            return;
        }
        // _next already points past the output whose take just ended; with three outputs, the
        // second one's take ends with _next at 2, so _next - 1 gives index 1.
        const int channel = _channels.at(_next - 1);
        emit measured(channel, impulse);
        _measureNext();
    });
    connect(&_take, &SweepTake::failed, this, [this](const QString& reason) {
        if (!running()) {
            return;
        }
        // The channel is read before _stop sets _next to 0, when _next - 1 would wrap around and
        // at() would throw.
        const int channel = _channels.at(_next - 1);
        _stop();
        emit failed(tr("%1: %2").arg(nameOf(channel), reason));
    });
    _dropped = _solo.listenDropped([this] {
        if (!running()) {
            return;
        }
        _stop();
        emit failed(
            tr("The link to the processor dropped; its mutes and solos are put back when "
               "it is connected again"));
    });
}

SweepRun::~SweepRun() {
    cancel();
}

bool SweepRun::start(const QAudioDevice& output, const QAudioDevice& input, SweepTake::Plan plan,
                     std::vector<int> channels, std::optional<int> reference) {
    // busy() also covers a take whose analysis still runs in the background after a cancel, so a
    // new run cannot start over it.
    if (running() || _take.busy() || channels.empty()) {
        return false;
    }
    if (reference) {
        plan.timing = SweepTake::Timing::reference;
    }
    _output = output;
    _input = input;
    _plan = plan;
    _reference = reference;
    _channels = std::move(channels);
    _next = 0;
    _solo.begin();
    _measureNext();
    return true;
}

void SweepRun::_measureNext() {
    // Past the last output, the solo state is ended before finished is emitted.
    if (_next == _channels.size()) {
        _stop();
        emit finished();
        return;
    }
    // The post-increment leaves _next one past the output now measured, which keeps running() true
    // from the first take through the last.
    const int channel = _channels[_next++];
    // With a reference, the reference is soloed first, for the chirps before the sweep; the
    // measured output gets its turn on handOver.
    _solo.play(_reference.value_or(channel));
    emit outputStarted(channel, static_cast<int>(_next - 1), static_cast<int>(_channels.size()));
    if (!_take.start(_output, _input, _plan)) {
        _stop();
        emit failed(tr("%1: the audio devices are busy").arg(nameOf(channel)));
    }
}

void SweepRun::cancel() {
    if (!running()) {
        return;
    }
    _stop();
}

void SweepRun::_stop() {
    _take.cancel();
    _next = 0;
    _solo.end();
}
