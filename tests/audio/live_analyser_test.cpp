// The real-time analyser on the real audio path: the application's pink noise played on the
// tests' null sink and heard from its monitor reads flat, and spectra come ten times a second or
// more.
#include "audio/live_analyser.h"

#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "support/private_pulse_audio.h"

namespace {

struct Heard {
    std::vector<AnalyserReading> spectra;
    // When each came, in ms from the start.
    std::vector<qint64> times;
    QString error;
};

// Runs the analyser, starting its average afresh `settleMs` after the first spectrum and
// stopping `ms` after that.
Heard listen(LiveAnalyser& analyser, int settleMs, int ms) {
    Heard heard;
    QElapsedTimer clock;
    QEventLoop waiting;
    const auto spectrum = QObject::connect(
        &analyser, &LiveAnalyser::spectrum, &waiting, [&](const AnalyserReading& spectrum) {
            if (heard.spectra.empty()) {
                QTimer::singleShot(settleMs, &waiting, [&] {
                    analyser.restart();
                    QTimer::singleShot(ms, &waiting, &QEventLoop::quit);
                });
            }
            heard.spectra.push_back(spectrum);
            heard.times.push_back(clock.elapsed());
        });
    const auto failed =
        QObject::connect(&analyser, &LiveAnalyser::failed, &waiting, [&](const QString& reason) {
            heard.error = reason;
            waiting.quit();
        });
    clock.start();
    analyser.start(PrivatePulseAudio::input(), PrivatePulseAudio::output());
    // The tests' virtual microphone takes a second or two to start.
    QTimer::singleShot(20000, &waiting, &QEventLoop::quit);
    waiting.exec();
    analyser.stop();
    QObject::disconnect(spectrum);
    QObject::disconnect(failed);
    return heard;
}

TEST(LiveAnalyserTest, TheApplicationsPinkNoiseReadsFlatTenTimesASecond) {
    LiveAnalyser analyser;
    analyser.setBandsPerOctave(3);
    analyser.setAveraging(RealTimeAnalyser::Averaging::untilStopped);
    const auto heard = listen(analyser, 500, 2000);
    ASSERT_TRUE(heard.error.isEmpty()) << heard.error.toStdString();
    ASSERT_GE(heard.spectra.size(), 20U);
    // From the first spectrum on, none is late: the input is read as it comes.
    for (std::size_t i = 1; i < heard.times.size(); ++i) {
        EXPECT_LE(heard.times[i] - heard.times[i - 1], 250) << "spectrum " << i;
    }
    const auto seconds = static_cast<double>(heard.times.back() - heard.times.front()) / 1000;
    EXPECT_GE(static_cast<double>(heard.spectra.size() - 1) / seconds, 10);
    const auto& last = heard.spectra.back();
    EXPECT_GE(last.frames, 10U);
    // The bands from 25 Hz to 16 kHz.
    ASSERT_EQ(last.average.size(), 29U);
    const auto [lowest, highest] = std::ranges::minmax_element(
        last.average, {}, [](const RealTimeAnalyser::Point& point) { return point.level; });
    EXPECT_LT(highest->level - lowest->level, 1.0);
    // Pink noise at an RMS of 0.1, -17 dBFS, spread over the 33 thirds from 10 Hz to 22 kHz.
    EXPECT_NEAR(lowest->level, -17 - 10 * std::log10(33.3), 1);
    for (std::size_t i = 0; i < last.peak.size(); ++i) {
        EXPECT_GE(last.peak[i].level, last.average[i].level - 0.5);
    }
}

}  // namespace
