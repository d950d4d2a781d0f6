/*
 * Plays a byte buffer through a QAudioSink while a QAudioSource records, both in the stereo float
 * format, on whichever thread owns the object. run closes any earlier take, checks both devices,
 * opens the input and then the output, and starts a 20 ms progress timer. Each input block is
 * appended to `_recorded`. Once the sink idles with its buffer read to the end, a single-shot tail
 * timer lets the recording go on; `_finish` then reads the last block, closes and emits finished.
 * Every ending goes through `_close`, which disconnects the devices before stopping them.
 */
#include "audio/audio_session.h"

#include <QAudioFormat>
#include <QAudioSink>
#include <QAudioSource>
#include <algorithm>
#include <cmath>
#include <cstring>

namespace {

// The bytes are interleaved, so the peak is the largest absolute sample of either channel; a
// trailing partial float is ignored.
double peakOf(const QByteArray& bytes) {
    double peak = 0;
    const auto count = static_cast<std::size_t>(bytes.size()) / sizeof(float);
    for (std::size_t i = 0; i < count; ++i) {
        float sample = 0;
        std::memcpy(&sample, bytes.constData() + i * sizeof(float), sizeof(float));
        peak = std::max(peak, static_cast<double>(std::abs(sample)));
    }
    return peak;
}

// How often the output's progress is told: outputs are handed over on the processor within gaps
// of a second.
constexpr int progressMs = 20;

}  // namespace

QAudioFormat AudioSession::format(int sampleRate) {
    QAudioFormat format;
    format.setSampleRate(sampleRate);
    format.setChannelCount(2);
    format.setSampleFormat(QAudioFormat::Float);
    return format;
}

// Both timers are children of the session, so they move to the audio thread along with it.
AudioSession::AudioSession(QObject* parent) : QObject(parent), _tail(this), _progress(this) {
    _tail.setSingleShot(true);
    connect(&_tail, &QTimer::timeout, this, [this] { _finish(); });
    _progress.setInterval(progressMs);
    connect(&_progress, &QTimer::timeout, this, [this] {
        if (_sink) {
            // processedUSecs is in microseconds: 1,500,000 reports 1.5 s played.
            emit playedTo(static_cast<double>(_sink->processedUSecs()) / 1e6);
        }
    });
}

AudioSession::~AudioSession() {
    _close();
}

void AudioSession::run(const QAudioDevice& output, const QAudioDevice& input,
                       const QByteArray& played, int sampleRate, double tail) {
    _close();
    const auto format = AudioSession::format(sampleRate);
    // The check is made before any device is opened, so failed can be emitted without anything to
    // close.
    if (!output.isFormatSupported(format) || !input.isFormatSupported(format)) {
        emit failed(tr("The audio devices do not take stereo at %1 Hz").arg(sampleRate));
        return;
    }
    _recorded.clear();
    // The tail is converted from seconds to milliseconds and rounded: 0.5 s gives 500 ms and
    // 0.0004 s gives 0.
    _tail.setInterval(static_cast<int>(std::lround(tail * 1000)));
    _source = std::make_unique<QAudioSource>(input, format);
    // start with no argument returns a device to read from, and null means the input did not
    // start.
    _recording = _source->start();
    if (_recording == nullptr) {
        _fail(tr("The input could not be opened"));
        return;
    }
    connect(_recording, &QIODevice::readyRead, this, [this] { _read(); });
    // The sink pulls its samples from this buffer; `_played` later checks that it has reached its
    // end.
    _playing.setData(played);
    _playing.open(QIODevice::ReadOnly);
    _sink = std::make_unique<QAudioSink>(output, format);
    connect(_sink.get(), &QAudioSink::stateChanged, this, [this](QAudio::State state) {
        if (state == QAudio::IdleState) {
            _played();
        } else if (state == QAudio::StoppedState && _sink->error() != QAudio::NoError) {
            _fail(tr("The output stopped"));
        }
    });
    _sink->start(&_playing);
    _progress.start();
}

void AudioSession::_read() {
    const auto block = _recording->readAll();
    if (block.isEmpty()) {
        return;
    }
    _recorded += block;
    emit levelChanged(peakOf(block));
}

// The output also idles before its first samples: only once everything was taken is the take
// played, and the recording runs on for the tail.
void AudioSession::_played() {
    // The check on `_source` keeps an idle signal that comes after the take was closed from
    // starting the tail, and the check on isActive keeps a repeated idle from restarting it.
    if (!_tail.isActive() && _source && _playing.atEnd()) {
        _tail.start();
    }
}

void AudioSession::_finish() {
    // The tail may fire after a stop or a failure has already closed the take, in which case
    // nothing is reported.
    if (!_source) {
        return;
    }
    // The last samples are read while the input is still open, because `_close` stops it and loses
    // what it holds.
    _read();
    _close();
    emit finished(_recorded);
}

void AudioSession::_fail(const QString& reason) {
    _close();
    emit failed(reason);
}

void AudioSession::stop() {
    _close();
}

void AudioSession::_close() {
    _tail.stop();
    _progress.stop();
    if (_sink) {
        // Disconnecting before stop keeps the state changes caused by stopping from reaching the
        // handlers set up in run.
        _sink->disconnect(this);
        _sink->stop();
        _sink.reset();
    }
    if (_source) {
        if (_recording != nullptr) {
            _recording->disconnect(this);
        }
        _source->stop();
        _source.reset();
        _recording = nullptr;
    }
    // The buffer is closed so that the next run sets its data and opens it again from the start.
    _playing.close();
}
