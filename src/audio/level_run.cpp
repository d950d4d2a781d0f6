/*
 * Hears a list of outputs one after another, with a LiveAnalyser playing noise and a SoloRun
 * soloing each output in turn. start begins the solo and the analyser, then solos the first
 * channel. Each spectrum that arrives moves the current output along: first wait settleMs, then
 * restart the average, then wait listenMs and at least fewestFrames frames, then take its level
 * and go on to the next. `_next` doubles as the running flag, so `_stop` setting it to 0 ends the
 * run. A failure of the analyser, a dropped link, a silent output and cancel all end through
 * `_stop`, which also ends the solo.
 */
#include "audio/level_run.h"

#include "core/measurements/level_match.h"
#include "core/models/device.h"
#include "core/models/solo_run.h"

namespace {

// So few frames say little of noise.
constexpr std::size_t fewestFrames = 8;

}  // namespace

LevelRun::LevelRun(SoloRun& solo, QObject* parent) : QObject(parent), _solo(solo) {
    _analyser.setBandsPerOctave(3);
    _analyser.setAveraging(RealTimeAnalyser::Averaging::untilStopped);
    connect(&_analyser, &LiveAnalyser::levelChanged, this, &LevelRun::levelChanged);
    connect(&_analyser, &LiveAnalyser::spectrum, this,
            [this](const AnalyserReading& spectrum) { _take(spectrum); });
    connect(&_analyser, &LiveAnalyser::failed, this, [this](const QString& reason) {
        if (!running()) {
            return;
        }
        _stop();
        emit failed(reason);
    });
    // The subscription is kept in `_dropped`, so the callback is tied to this run's lifetime.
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

LevelRun::~LevelRun() {
    cancel();
}

bool LevelRun::start(const QAudioDevice& output, const QAudioDevice& input,
                     std::vector<int> channels) {
    // An empty list is refused because running() depends on `_next` going above 0, which
    // `_hearNext` would never do.
    if (running() || channels.empty()) {
        return false;
    }
    _channels = std::move(channels);
    _next = 0;
    _solo.begin();
    _analyser.start(input, output);
    _hearNext();
    return true;
}

void LevelRun::_hearNext() {
    // With 3 channels, `_next` is 3 after the third level has been heard, so the next call ends
    // the run and emits finished.
    if (_next == _channels.size()) {
        _stop();
        emit finished();
        return;
    }
    const int channel = _channels[_next++];
    _solo.play(channel);
    _listening = false;
    _since.start();
    // `_next` was already advanced, so the first channel is reported as index 0 of `count`.
    emit outputStarted(channel, static_cast<int>(_next - 1), static_cast<int>(_channels.size()));
}

// Spectra drive the run: the first ones may come late while the devices start, and those from
// before the average started afresh come within moments of it, too soon to be taken.
void LevelRun::_take(const AnalyserReading& spectrum) {
    if (!running()) {
        return;
    }
    if (!_listening) {
        // Only spectra move the run on; if none arrive, the output is never taken.
        if (_since.elapsed() >= settleMs) {
            _analyser.restart();
            _listening = true;
            _since.start();
        }
        return;
    }
    // Both the time and the number of frames in the average must be reached, so a late start of
    // the devices cannot produce a thin average.
    if (_since.elapsed() < listenMs || spectrum.frames < fewestFrames) {
        return;
    }
    const int channel = _channels[_next - 1];
    const auto level = LevelMatch::levelOf(channel, spectrum.average);
    // An output with no level ends the whole run, and the failure names that output.
    if (!level) {
        _stop();
        emit failed(tr("%1 plays nothing the analyser hears")
                        .arg(QString::fromStdString(Device::instance().outputName(channel))));
        return;
    }
    emit heard(channel, *level);
    _hearNext();
}

void LevelRun::cancel() {
    if (running()) {
        _stop();
    }
}

void LevelRun::_stop() {
    _analyser.stop();
    // Zeroing `_next` makes running() false, so spectra and drop signals that come after this are
    // ignored.
    _next = 0;
    _solo.end();
}
