// A take of one output through the tests' own PulseAudio loop: timed by the loopback, refused
// when the input clipped or when the sweep drowned in the noise.
#include "audio/sweep_take.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <random>

#include "core/measurements/impulse_arrival.h"
#include "support/private_pulse_audio.h"

namespace {

struct Outcome {
    std::optional<Impulse> impulse;
    double confidence = 0;
    QString error;
};

Outcome take(const SweepTake::Plan& plan) {
    SweepTake sweep;
    Outcome outcome;
    QEventLoop waiting;
    QObject::connect(&sweep, &SweepTake::measured, &waiting,
                     [&](const Impulse& impulse, double confidence) {
                         outcome.impulse = impulse;
                         outcome.confidence = confidence;
                         waiting.quit();
                     });
    QObject::connect(&sweep, &SweepTake::failed, &waiting, [&](const QString& reason) {
        outcome.error = reason;
        waiting.quit();
    });
    EXPECT_TRUE(sweep.start(PrivatePulseAudio::output(), PrivatePulseAudio::input(), plan));
    EXPECT_TRUE(sweep.busy());
    QTimer::singleShot(60000, &waiting, &QEventLoop::quit);
    waiting.exec();
    return outcome;
}

TEST(SweepTakeTest, ALoopbackTimesTheImpulseAndATakeThatClippedIsRefused) {
    SweepTake::Plan plan;
    plan.seconds = 1;
    plan.timing = SweepTake::Timing::loopback;
    const auto timed = take(plan);
    ASSERT_TRUE(timed.impulse) << timed.error.toStdString();
    EXPECT_GT(timed.confidence, 40);
    EXPECT_NEAR(ImpulseArrival::of(*timed.impulse, {40, 20000}).arrival, 0, 1.0 / 48000);

    plan.amplitude = 1;
    const auto clipped = take(plan);
    EXPECT_FALSE(clipped.impulse);
    EXPECT_TRUE(clipped.error.startsWith(QStringLiteral("The input clipped")))
        << clipped.error.toStdString();
}

// The loop above has no noise of its own; a take that heard nothing but noise is refused, and one
// that heard nothing at all too.
TEST(SweepTakeTest, ATakeDrownedInNoiseIsRefused) {
    SweepTake::Plan plan;
    plan.seconds = 1;
    const SineSweep sweep(plan.lowest, plan.highest, plan.seconds, plan.sampleRate);
    std::mt19937 random(3);
    std::normal_distribution<double> noise(0, 0.01);
    AudioLoop::Take noisy;
    noisy.left.resize(sweep.played().size() + 30000);
    for (auto& sample : noisy.left) {
        sample = noise(random);
    }
    AudioLoop::Take silent;
    silent.left.assign(noisy.left.size(), 0.0);
    for (const auto* heard : {&noisy, &silent}) {
        const auto result = SweepTake::analyse(sweep, plan, *heard);
        EXPECT_FALSE(result.impulse) << result.confidence;
        EXPECT_TRUE(result.error.startsWith(QStringLiteral("Too close to the noise")))
            << result.error.toStdString();
    }
}

}  // namespace
