// Every output measured in turn against the virtual processor, on the real audio path and the
// real clock: each output plays alone on the processor while its sweep plays, and the mutes and
// solos are as the user had them after the run, after a cancel and after a dropped link.
#include "audio/sweep_run.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/measurements/impulse_arrival.h"
#include "support/private_pulse_audio.h"
#include "support/real_time_connection.h"

namespace {

class SweepRunTest : public RealTimeConnectionTest {
protected:
    SweepRunTest() {
        plan.seconds = 0.3;
        QObject::connect(&run, &SweepRun::measured, [this](int channel, const Impulse& impulse) {
            measured.push_back(channel);
            impulses.push_back(impulse);
            // With a reference, the reference plays again once the sweep is over.
            expectPlaysAlone(reference.value_or(channel));
        });
        QObject::connect(&run, &SweepRun::finished, [this] { finished = true; });
        QObject::connect(&run, &SweepRun::failed,
                         [this](const QString& reason) { error = reason; });
    }

    bool start() {
        return run.start(PrivatePulseAudio::output(), PrivatePulseAudio::input(), plan, {0, 9, 4});
    }

    SweepRun run{solo};
    SweepTake::Plan plan;
    std::vector<int> measured;
    std::vector<Impulse> impulses;
    std::optional<int> reference;
    bool finished = false;
    QString error;
};

TEST_F(SweepRunTest, EachOutputIsMeasuredAloneAndTheMarksComeBack) {
    ASSERT_TRUE(start());
    EXPECT_FALSE(start());
    ASSERT_TRUE(waitFor([this] { return finished || !error.isEmpty(); }, 30000));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(measured, (std::vector<int>{0, 9, 4}));
    expectMarksAsBefore();
}

// The reference output plays its chirps and the output measured its sweep between them; on the
// tests' loop both ways are the same, so every output arrives with the reference.
TEST_F(SweepRunTest, AReferenceOutputTimesTheTakes) {
    std::vector<int> soloed;
    const auto listening = Mute::instance().listen([&soloed] {
        const auto lit = std::ranges::find(DataCenter::solos, true);
        const int channel =
            lit == DataCenter::solos.end() ? -1 : static_cast<int>(lit - DataCenter::solos.begin());
        if (soloed.empty() || soloed.back() != channel) {
            soloed.push_back(channel);
        }
    });
    reference = 4;
    ASSERT_TRUE(run.start(PrivatePulseAudio::output(), PrivatePulseAudio::input(), plan, {0, 9},
                          reference));
    ASSERT_TRUE(waitFor([this] { return finished || !error.isEmpty(); }, 40000));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(soloed, (std::vector<int>{4, 0, 4, 9, 4, 6}));
    ASSERT_EQ(impulses.size(), 2U);
    for (const auto& impulse : impulses) {
        EXPECT_NEAR(ImpulseArrival::of(impulse, {100, 10000}).arrival, 0, 1.0 / plan.sampleRate);
    }
    expectMarksAsBefore();
}

TEST_F(SweepRunTest, ACancelEndsTheRunWithTheMarksAsBefore) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor([this] { return measured.size() == 1; }, 20000));
    run.cancel();
    EXPECT_FALSE(run.running());
    expectMarksAsBefore();
    waitFor([] { return false; }, 2000);
    EXPECT_EQ(measured.size(), 1U);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(SweepRunTest, ADroppedLinkEndsTheRunAndTheMarksGoBackWhenItIsBack) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor([this] { return measured.size() == 1; }, 20000));
    plugin.dropLink();
    ASSERT_TRUE(waitFor([this] { return !error.isEmpty(); }, 2000));
    EXPECT_TRUE(error.contains(QStringLiteral("dropped"))) << error.toStdString();
    EXPECT_FALSE(run.running());
    EXPECT_EQ(DataCenter::mutes, before);
    waitFor([] { return false; }, 500);
    connectAndAuthenticate();
    EXPECT_TRUE(waitFor([this] { return !solo.owed(); }, 20000));
    expectMarksAsBefore();
}

}  // namespace
