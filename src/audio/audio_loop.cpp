/*
 * Runs each take on a QThread of its own: the AudioSession made in the constructor is moved to
 * `_thread`, start posts interleaved float bytes to it with invokeMethod, and its signals come
 * back to the thread that made this loop. `_busy` is read and written only on this thread and
 * decides which results are passed on. Because cancel clears it before the stop is posted, a
 * finished, failed or playedTo signal from a take already cancelled is dropped. The session is
 * deleted once the audio thread has finished, which the destructor waits for.
 */
#include "audio/audio_loop.h"

#include <QByteArray>
#include <array>
#include <cstring>

#include "audio/audio_session.h"

namespace {

// The length follows `left`, and a shorter `right` is padded with silence: left {0.5, -0.5} with
// right {1.0} gives 16 bytes holding 0.5, 1.0, -0.5, 0.0.
QByteArray interleaved(const std::vector<double>& left, const std::vector<double>& right) {
    QByteArray bytes(static_cast<qsizetype>(left.size() * 2 * sizeof(float)), Qt::Uninitialized);
    auto* out = bytes.data();
    for (std::size_t i = 0; i < left.size(); ++i) {
        const std::array<float, 2> frame = {static_cast<float>(left[i]),
                                            static_cast<float>(i < right.size() ? right[i] : 0.0)};
        std::memcpy(out + i * sizeof(frame), frame.data(), sizeof(frame));
    }
    return bytes;
}

// Integer division drops a trailing partial frame, so 20 bytes give 2 frames and the last 4 bytes
// are ignored.
AudioLoop::Take split(const QByteArray& bytes) {
    const auto frames = static_cast<std::size_t>(bytes.size()) / (2 * sizeof(float));
    AudioLoop::Take take;
    take.left.resize(frames);
    take.right.resize(frames);
    for (std::size_t i = 0; i < frames; ++i) {
        std::array<float, 2> frame{};
        std::memcpy(frame.data(), bytes.constData() + i * sizeof(frame), sizeof(frame));
        take.left[i] = frame[0];
        take.right[i] = frame[1];
    }
    return take;
}

}  // namespace

AudioLoop::AudioLoop(QObject* parent) : QObject(parent), _session(new AudioSession) {
    _session->moveToThread(&_thread);
    // The session is deleted once its thread has finished, not from this thread while the audio
    // thread might still use it.
    connect(&_thread, &QThread::finished, _session, &QObject::deleteLater);
    connect(_session, &AudioSession::levelChanged, this, &AudioLoop::levelChanged);
    connect(_session, &AudioSession::playedTo, this, [this](double seconds) {
        if (_busy) {
            emit playedTo(seconds);
        }
    });
    connect(_session, &AudioSession::finished, this, [this](const QByteArray& recorded) {
        if (!_busy) {
            return;
        }
        // `_busy` is cleared before emitting, so a slot connected to finished or failed can start
        // the next take at once.
        _busy = false;
        emit finished(split(recorded));
    });
    connect(_session, &AudioSession::failed, this, [this](const QString& reason) {
        if (!_busy) {
            return;
        }
        _busy = false;
        emit failed(reason);
    });
    _thread.setObjectName(QStringLiteral("audio"));
    _thread.start();
}

AudioLoop::~AudioLoop() {
    // Cancelling first keeps a take still running from being reported, and wait blocks until the
    // audio thread has ended.
    cancel();
    _thread.quit();
    _thread.wait();
}

bool AudioLoop::start(const QAudioDevice& output, const QAudioDevice& input,
                      const std::vector<double>& left, const std::vector<double>& right,
                      int sampleRate, double tail) {
    if (_busy) {
        return false;
    }
    // `_busy` is set before the run is posted, so a second start made straight away returns false.
    _busy = true;
    QMetaObject::invokeMethod(
        _session, [session = _session, output, input, played = interleaved(left, right), sampleRate,
                   tail] { session->run(output, input, played, sampleRate, tail); });
    return true;
}

void AudioLoop::cancel() {
    if (!_busy) {
        return;
    }
    // `_busy` is cleared before the stop is posted, so anything the session still sends about this
    // take is dropped by the guards in the constructor.
    _busy = false;
    QMetaObject::invokeMethod(_session, [session = _session] { session->stop(); });
}
