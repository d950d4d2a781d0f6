// The audio path for real, through the tests' own PulseAudio: what is played on its null sink is
// recorded from the virtual microphone over the sink's monitor. A sweep gives back the loop flat
// and on time in every take, the application's pink noise reads flat on the analyser, and the
// input's level is reported as it comes.
#include "audio/audio_loop.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <optional>

#include "core/measurements/impulse_arrival.h"
#include "core/measurements/impulse_response.h"
#include "core/measurements/pink_noise.h"
#include "core/measurements/real_time_analyser.h"
#include "core/measurements/sine_sweep.h"
#include "support/private_pulse_audio.h"

namespace {

constexpr int rate = 48000;

struct Recorded {
    std::optional<AudioLoop::Take> take;
    QString error;
    double loudest = 0;
};

// One take, the test waiting in an event loop of its own for the audio thread's answer.
Recorded record(AudioLoop& loop, const std::vector<double>& left, const std::vector<double>& right,
                double tail) {
    Recorded recorded;
    QEventLoop waiting;
    const auto finished =
        QObject::connect(&loop, &AudioLoop::finished, &waiting, [&](const AudioLoop::Take& take) {
            recorded.take = take;
            waiting.quit();
        });
    const auto failed =
        QObject::connect(&loop, &AudioLoop::failed, &waiting, [&](const QString& reason) {
            recorded.error = reason;
            waiting.quit();
        });
    const auto level =
        QObject::connect(&loop, &AudioLoop::levelChanged, &waiting,
                         [&](double peak) { recorded.loudest = std::max(recorded.loudest, peak); });
    const auto output = PrivatePulseAudio::output();
    const auto input = PrivatePulseAudio::input();
    EXPECT_FALSE(output.isNull());
    EXPECT_FALSE(input.isNull());
    EXPECT_TRUE(loop.start(output, input, left, right, rate, tail));
    EXPECT_FALSE(loop.start(output, input, left, right, rate, tail));
    QTimer::singleShot(60000, &waiting, &QEventLoop::quit);
    waiting.exec();
    QObject::disconnect(finished);
    QObject::disconnect(failed);
    QObject::disconnect(level);
    return recorded;
}

// The sweep on the left as the processor would get it, and fed back on the right as a loopback.
TEST(AudioLoopTest, ASweepGivesBackTheLoopFlatAndOnTimeInEveryTake) {
    AudioLoop loop;
    const SineSweep sweep(20, 20000, 1, rate);
    const ImpulseArrival::Passband band{40, 20000};
    std::vector<double> arrivals;
    for (int take = 0; take < 5; ++take) {
        SCOPED_TRACE(take);
        const auto recorded = record(loop, sweep.played(), sweep.played(), 0.5);
        ASSERT_TRUE(recorded.take) << recorded.error.toStdString();
        EXPECT_GT(recorded.loudest, 0.4);
        const auto impulse = sweep.impulseOf(recorded.take->left, recorded.take->right, 0.3);
        arrivals.push_back(ImpulseArrival::of(impulse, band).arrival);
        EXPECT_NEAR(arrivals.back(), arrivals.front(), 1.0 / rate);
        const auto response = ImpulseResponse::of(impulse, {0.001, 0.25});
        std::vector<double> frequencies;
        for (double hertz = 40; hertz <= 20000; hertz *= 1.1) {
            frequencies.push_back(hertz);
        }
        const auto levels = response.levelsAt(frequencies);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            EXPECT_NEAR(levels[i], 0, 0.5) << frequencies[i] << " Hz";
        }
    }
}

TEST(AudioLoopTest, PinkNoiseReadsFlatOnTheAnalyser) {
    constexpr std::size_t length = 8192;
    const auto period = PinkNoise::period(length, rate, 10, 22000, 0.2);
    std::vector<double> played;
    for (int repeat = 0; repeat < 16; ++repeat) {
        played.insert(played.end(), period.begin(), period.end());
    }
    AudioLoop loop;
    const auto recorded = record(loop, played, played, 0.1);
    ASSERT_TRUE(recorded.take) << recorded.error.toStdString();
    // The noise has filled the loop well before the middle of the take.
    const auto& heard = recorded.take->left;
    ASSERT_GT(heard.size(), 8 * length);
    RealTimeAnalyser analyser(length, rate);
    for (std::size_t frame = 0; frame < 4; ++frame) {
        const auto first = heard.begin() + static_cast<std::ptrdiff_t>((4 + frame) * length);
        analyser.add(std::vector<double>(first, first + static_cast<std::ptrdiff_t>(length)));
    }
    double lowest = 1e9;
    double highest = -1e9;
    for (const auto& point : analyser.average()) {
        lowest = std::min(lowest, point.level);
        highest = std::max(highest, point.level);
    }
    EXPECT_LT(highest - lowest, 1.0);
}

}  // namespace
