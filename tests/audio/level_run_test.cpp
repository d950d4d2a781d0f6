// Outputs heard in turn for level matching, against the virtual processor on the real audio
// path: each output alone on the processor while its noise is taken, every level the noise's
// (the tests' loop does not go through the processor), and the marks as before afterwards and
// after a cancel.
#include "audio/level_run.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "support/private_pulse_audio.h"
#include "support/real_time_connection.h"

namespace {

class LevelRunTest : public RealTimeConnectionTest {
protected:
    LevelRunTest() {
        QObject::connect(&run, &LevelRun::heard, [this](int channel, double level) {
            heard.emplace_back(channel, level);
            expectPlaysAlone(channel);
        });
        QObject::connect(&run, &LevelRun::finished, [this] { finished = true; });
        QObject::connect(&run, &LevelRun::failed,
                         [this](const QString& reason) { error = reason; });
    }

    bool start() {
        return run.start(PrivatePulseAudio::output(), PrivatePulseAudio::input(), {1, 3});
    }

    LevelRun run{solo};
    std::vector<std::pair<int, double>> heard;
    bool finished = false;
    QString error;
};

TEST_F(LevelRunTest, EachOutputIsHeardAloneAtTheNoisesLevel) {
    ASSERT_TRUE(start());
    EXPECT_FALSE(start());
    ASSERT_TRUE(waitFor([this] { return finished || !error.isEmpty(); }, 30000));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    ASSERT_EQ(heard.size(), 2U);
    // The application's noise, -17 dBFS spread over the 33 thirds from 10 Hz to 22 kHz.
    for (const auto& [channel, level] : heard) {
        EXPECT_NEAR(level, -17 - 10 * std::log10(33.3), 1) << "output " << channel;
    }
    EXPECT_EQ(heard[0].first, 1);
    EXPECT_EQ(heard[1].first, 3);
    expectMarksAsBefore();
}

TEST_F(LevelRunTest, ACancelEndsTheRunWithTheMarksAsBefore) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor([this] { return heard.size() == 1; }, 20000));
    run.cancel();
    EXPECT_FALSE(run.running());
    expectMarksAsBefore();
    waitFor([] { return false; }, 2000);
    EXPECT_EQ(heard.size(), 1U);
    EXPECT_FALSE(finished);
}

}  // namespace
