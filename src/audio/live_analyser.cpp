/*
 * Fronts a LiveAnalyserSession that lives on an "analyser" QThread: every call is posted to the
 * session with invokeMethod, and every signal comes back through this object. `_running` is kept
 * on the caller's thread and filters what comes back, so after stop any levels, spectra or
 * failures still on their way are dropped. The settings are posted whether or not a run is going
 * on, so the session keeps them for the next run. The session is deleted once the thread finishes,
 * which the destructor waits for.
 */
#include "audio/live_analyser.h"

#include "audio/live_analyser_session.h"
#include "core/measurements/pink_noise.h"

namespace {

// The noise reaches past the analyser's outer bands, so that they read as full as the others.
constexpr double noiseLowest = RealTimeAnalyser::lowest / 2;
// The noise reaches one octave below the analyser's lowest band.
constexpr double noiseHighest = 22000;

}  // namespace

LiveAnalyser::LiveAnalyser(QObject* parent) : QObject(parent), _session(new LiveAnalyserSession) {
    _session->moveToThread(&_thread);
    connect(&_thread, &QThread::finished, _session, &QObject::deleteLater);
    connect(_session, &LiveAnalyserSession::levelChanged, this, [this](double peak) {
        if (_running) {
            emit levelChanged(peak);
        }
    });
    connect(_session, &LiveAnalyserSession::spectrum, this,
            [this](const AnalyserReading& spectrum) {
                if (_running) {
                    emit this->spectrum(spectrum);
                }
            });
    connect(_session, &LiveAnalyserSession::failed, this, [this](const QString& reason) {
        if (!_running) {
            return;
        }
        _running = false;
        emit failed(reason);
    });
    _thread.setObjectName(QStringLiteral("analyser"));
    _thread.start();
}

LiveAnalyser::~LiveAnalyser() {
    stop();
    _thread.quit();
    _thread.wait();
}

void LiveAnalyser::start(const QAudioDevice& input, const QAudioDevice& output) {
    // `_running` is set before the run is posted, so the first signals from the session are passed
    // on rather than dropped.
    _running = true;
    QMetaObject::invokeMethod(_session, [session = _session, input, output] {
        // The noise period is made on the analyser thread at each start: 16384 samples at 48 kHz,
        // so one period lasts about 0.34 s and matches the analyser's frame.
        session->run(input, output,
                     PinkNoise::period(length, sampleRate, noiseLowest, noiseHighest, noiseRms),
                     sampleRate);
    });
}

void LiveAnalyser::stop() {
    // When no run is going on, nothing is posted, so calling stop twice, or from the destructor
    // after a failure, does nothing more.
    if (!_running) {
        return;
    }
    _running = false;
    QMetaObject::invokeMethod(_session, [session = _session] { session->stop(); });
}

void LiveAnalyser::setBandsPerOctave(int bands) {
    QMetaObject::invokeMethod(_session,
                              [session = _session, bands] { session->setBandsPerOctave(bands); });
}

void LiveAnalyser::setAveraging(RealTimeAnalyser::Averaging averaging) {
    QMetaObject::invokeMethod(
        _session, [session = _session, averaging] { session->setAveraging(averaging); });
}

void LiveAnalyser::restart() {
    QMetaObject::invokeMethod(_session, [session = _session] { session->restart(); });
}
