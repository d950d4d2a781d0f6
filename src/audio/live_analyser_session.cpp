/*
 * Records the input in small blocks and feeds frames of it to a RealTimeAnalyser, and may also
 * write a noise period to an output on a loop. run closes any earlier run and builds a fresh
 * analyser as long as the noise, using the stored bands and averaging. It then opens the input
 * and, when there is an output, opens the sink, fills it once and starts a 10 ms timer that keeps
 * it topped up. Each input block adds its left samples to `_heard`. Every `hop` samples, once
 * `_heard` holds a full frame, the latest `length` samples go to the analyser, and the spectrum is
 * reported once per block. `_close` stops the timer and both devices but keeps the analyser and
 * the settings, so the setters still apply between runs.
 */
#include "audio/live_analyser_session.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <algorithm>
#include <cmath>
#include <cstring>

#include "audio/audio_session.h"

namespace {

// A 10 ms refill against the 0.2 s the output holds leaves about twenty turns of the timer before
// the output could run dry.
constexpr int writingMs = 10;
// What the output holds ahead: enough to ride out a late turn of this thread, little enough
// that stopping the noise is heard at once.
constexpr double bufferSeconds = 0.2;
// The input is read about this often, so that the spectra come as often as frames end.
constexpr double readSeconds = 0.04;
// One stereo frame of 32-bit floats: 8 bytes.
constexpr auto frameBytes = 2 * sizeof(float);

}  // namespace

LiveAnalyserSession::LiveAnalyserSession(QObject* parent) : QObject(parent), _writing(this) {
    _writing.setInterval(writingMs);
    connect(&_writing, &QTimer::timeout, this, [this] { _play(); });
}

LiveAnalyserSession::~LiveAnalyserSession() {
    _close();
}

void LiveAnalyserSession::run(const QAudioDevice& input, const QAudioDevice& output,
                              const std::vector<double>& noise, int sampleRate) {
    _close();
    const auto format = AudioSession::format(sampleRate);
    if (!input.isFormatSupported(format) ||
        (!output.isNull() && !output.isFormatSupported(format))) {
        emit failed(tr("The audio devices do not take stereo at %1 Hz").arg(sampleRate));
        return;
    }
    // The analyser's frame is as long as the noise period, so each frame spans exactly one period
    // of the noise.
    _analyser = std::make_unique<RealTimeAnalyser>(noise.size(), sampleRate);
    _analyser->setBandsPerOctave(_bands);
    _analyser->setAveraging(_averaging);
    _heard.clear();
    _sinceFrame = 0;
    _source = std::make_unique<QAudioSource>(input, format);
    // 0.04 × 48000 × 8 gives an input buffer of 15360 bytes, which is 1920 frames.
    _source->setBufferSize(static_cast<qsizetype>(readSeconds * sampleRate * frameBytes));
    _recording = _source->start();
    if (_recording == nullptr) {
        _fail(tr("The input could not be opened"));
        return;
    }
    connect(_recording, &QIODevice::readyRead, this, [this] { _read(); });
    // With no output, only the input is analysed, for an external source, and neither the timer
    // nor the sink is used.
    if (output.isNull()) {
        return;
    }
    // The same noise sample goes to both channels.
    _noise.resize(noise.size() * 2);
    for (std::size_t i = 0; i < noise.size(); ++i) {
        _noise[2 * i] = static_cast<float>(noise[i]);
        _noise[2 * i + 1] = static_cast<float>(noise[i]);
    }
    _noisePosition = 0;
    _sink = std::make_unique<QAudioSink>(output, format);
    // 0.2 × 48000 × 8 gives an output buffer of 76800 bytes.
    _sink->setBufferSize(static_cast<qsizetype>(bufferSeconds * sampleRate * frameBytes));
    connect(_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::StoppedState && _sink->error() != QAudio::NoError) {
            _fail(tr("The output stopped"));
        }
    });
    // start with no argument returns a device that `_play` writes to; null means the output did
    // not start.
    _playing = _sink->start();
    if (_playing == nullptr) {
        _fail(tr("The output could not be opened"));
        return;
    }
    // The output is filled once before the timer starts, so it does not begin with an empty
    // buffer.
    _play();
    _writing.start();
}

// Whole frames, as many as the output has room for, the period wrapping round.
void LiveAnalyserSession::_play() {
    if (_sink == nullptr || _playing == nullptr) {
        return;
    }
    // Free bytes are counted in whole frames: 3000 bytes free gives 375 frames.
    const auto frames = static_cast<std::size_t>(_sink->bytesFree()) / frameBytes;
    const auto period = _noise.size() / 2;
    for (std::size_t left = frames; left > 0;) {
        // A write stops at the end of the period and the next one starts from its beginning: with
        // a period of 16384, position 16300 and 375 frames to write, 84 frames are written, then
        // 291 from position 0.
        const auto count = std::min(left, period - _noisePosition);
        const auto* from = reinterpret_cast<const char*>(_noise.data() + 2 * _noisePosition);
        const auto bytes = static_cast<qint64>(count * frameBytes);
        const auto written = _playing->write(from, bytes);
        // If nothing could be written, the rest waits for the next turn of the timer.
        if (written <= 0) {
            return;
        }
        const auto framesWritten = static_cast<std::size_t>(written) / frameBytes;
        _noisePosition = (_noisePosition + framesWritten) % period;
        left -= framesWritten;
        // A short write means the output is full, so the loop stops rather than trying again at
        // once.
        if (written < bytes) {
            return;
        }
    }
}

// Every `hop` samples a frame ends; all that ended in this block are added before the spectrum
// is reported once.
void LiveAnalyserSession::_read() {
    const auto block = _recording->readAll();
    const auto frames = static_cast<std::size_t>(block.size()) / frameBytes;
    if (frames == 0) {
        return;
    }
    const auto length = _analyser->length();
    double peak = 0;
    bool added = false;
    for (std::size_t i = 0; i < frames; ++i) {
        float sample = 0;
        // Only the first float of each frame, the left channel, is kept.
        std::memcpy(&sample, block.constData() + i * frameBytes, sizeof(float));
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
        _heard.push_back(sample);
        // Until `_heard` holds a full `length` of samples no frame is taken, so the first frame
        // waits for a full frame of input even when `hop` is shorter.
        if (++_sinceFrame >= hop && _heard.size() >= length) {
            _sinceFrame = 0;
            const auto end = _heard.end();
            // The frame is a copy of the latest `length` samples.
            _analyser->add(std::vector<double>(end - static_cast<std::ptrdiff_t>(length), end));
            added = true;
        }
    }
    // Once more than two frames have built up, only the latest one is kept: with a length of
    // 16384, 32769 samples are cut back to 16384, which keeps memory bounded and still leaves a
    // full frame for the next hop.
    if (_heard.size() > 2 * length) {
        _heard.erase(_heard.begin(), _heard.end() - static_cast<std::ptrdiff_t>(length));
    }
    // The level is reported for every block, but a spectrum only when at least one frame was
    // added.
    emit levelChanged(peak);
    if (added) {
        emit spectrum({_analyser->average(), _analyser->peak(), _analyser->frames()});
    }
}

void LiveAnalyserSession::setBandsPerOctave(int bands) {
    _bands = bands;
    // The setting is stored for later runs and also applied to the analyser now, if there is one.
    if (_analyser) {
        _analyser->setBandsPerOctave(bands);
    }
}

void LiveAnalyserSession::setAveraging(RealTimeAnalyser::Averaging averaging) {
    _averaging = averaging;
    if (_analyser) {
        _analyser->setAveraging(averaging);
    }
}

void LiveAnalyserSession::restart() {
    // With no analyser yet, there is nothing to start afresh.
    if (_analyser) {
        _analyser->reset();
    }
}

void LiveAnalyserSession::stop() {
    _close();
}

void LiveAnalyserSession::_fail(const QString& reason) {
    _close();
    emit failed(reason);
}

void LiveAnalyserSession::_close() {
    _writing.stop();
    if (_sink) {
        _sink->disconnect(this);
        _sink->stop();
        _sink.reset();
        // The write device comes from the sink, so it is cleared together with it.
        _playing = nullptr;
    }
    if (_source) {
        if (_recording != nullptr) {
            _recording->disconnect(this);
        }
        _source->stop();
        _source.reset();
        _recording = nullptr;
    }
}
