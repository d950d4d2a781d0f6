/*
 * Tests the A/B comparison against the virtual processor. store keeps the processor's current mode
 * in slot a or b. recall makes that stored state the live one again and sends the processor only
 * frames for what differs. The fixture connects with password 123456 and clears the console, so
 * each test reads only the frames its own steps cause. framesSent consumes what it reads, so each
 * call sees only the frames sent since the previous call.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/models/ab_compare.h"
#include "core/models/cross_over.h"
#include "core/models/delay.h"
#include "core/models/equalizer.h"
#include "core/models/mix.h"
#include "core/models/volume.h"
#include "support/virtual_connection_fixture.h"

namespace {

class AbCompareTest : public VirtualConnectionTest {
protected:
    AbCompareTest() {
        connectAndAuthenticate(123456);
        console.clear();
    }

    // Reads the mode the processor currently plays, which need not be slot 0.
    const ModeModel& processorMode() {
        return processor().state().modes[processor().state().current];
    }

    // The frames that went out since the last look, apart from the answers to the processor's
    // own band checks.
    std::vector<std::string> framesSent() {
        std::vector<std::string> frames;
        for (const auto& line : console.lines()) {
            if (line.rfind("SENDING: ", 0) == 0 && line.rfind("SENDING: eefd", 0) != 0) {
                // Keeps the hex after the nine-character "SENDING: " prefix; clearing the console
                // afterwards is what makes a later call see only newer frames.
                frames.push_back(line.substr(9));
            }
        }
        console.clear();
        return frames;
    }

    // How long the link takes for `frames`: 20-byte pieces, 10 ms apart.
    static int wireMs(const std::vector<std::string>& frames) {
        // Each frame is rounded up to whole pieces: a 45-byte frame, 90 hex characters, gives (45
        // + 19) / 20 = 3 pieces, which is 30 ms.
        int pieces = 0;
        for (const auto& hex : frames) {
            const auto bytes = static_cast<int>(hex.size() / 2);
            pieces += (bytes + 19) / 20;
        }
        return pieces * 10;
    }
};

TEST_F(AbCompareTest, SwitchingBackAndForthEndsInExactlyTheStoredState) {
    AbCompare::store(AbCompare::a);
    const auto stateA = processorMode();

    // The edits touch equalizer, crossover, mix, delay and volume, so recalling A must undo a
    // change in each area; the 500 ms let them reach the processor before B is stored.
    Equalizer::setGain({2}, 20, -4.5);
    Equalizer::setQValue({2}, 20, 2.5);
    CrossOver::setLowSlope({4}, -18);
    Mix::setPercentage(0, 1, 4, 75);
    Delay::set({5}, 12);
    Volume::setOutputHundredths(7, -1250);
    clock.advance(500);
    AbCompare::store(AbCompare::b);
    const auto stateB = processorMode();
    ASSERT_NE(stateA, stateB);
    EXPECT_EQ(AbCompare::instance().live(), AbCompare::b);

    // Going A, B, A must end exactly on A, both in the processor and in DataCenter::activeMode.
    for (const auto slot : {AbCompare::a, AbCompare::b, AbCompare::a}) {
        AbCompare::recall(slot);
        clock.advance(1000);
        EXPECT_EQ(processorMode(), slot == AbCompare::a ? stateA : stateB) << slot;
        EXPECT_EQ(AbCompare::instance().live(), slot);
    }
    EXPECT_EQ(DataCenter::activeMode, stateA);
}

// A difference of one band is one frame; one channel's EQ reworked (five bands in gain, frequency
// and Q) is three frames, and switching takes the link the time printed here.
TEST_F(AbCompareTest, OnlyTheFramesOfWhatDiffersGoOut) {
    AbCompare::store(AbCompare::a);
    Equalizer::setGain({3}, 12, 3.0);
    clock.advance(300);
    AbCompare::store(AbCompare::b);
    // Called only to discard the frames sent so far, so the count below covers the recall alone.
    framesSent();
    AbCompare::recall(AbCompare::a);
    clock.advance(500);
    EXPECT_EQ(framesSent().size(), 1U);

    // Five bands changed in gain, frequency and Q must still cost only three frames when B is
    // recalled.
    for (int band = 10; band < 15; ++band) {
        Equalizer::setGain({3}, band, -2.0);
        Equalizer::setFrequency({3}, band, 300 + 40 * band);
        Equalizer::setQValue({3}, band, 4.0);
    }
    clock.advance(500);
    AbCompare::store(AbCompare::b);
    AbCompare::recall(AbCompare::a);
    clock.advance(500);
    framesSent();
    AbCompare::recall(AbCompare::b);
    clock.advance(500);
    const auto frames = framesSent();
    EXPECT_EQ(frames.size(), 3U);
    std::printf("one channel's EQ: %zu frames, %d ms on the link\n", frames.size(), wireMs(frames));
    EXPECT_EQ(processorMode(), DataCenter::activeMode);
}

TEST_F(AbCompareTest, SlotsArePerModeAndANewImageDropsThem) {
    AbCompare::store(AbCompare::a);
    EXPECT_TRUE(AbCompare::instance().has(AbCompare::a));
    EXPECT_FALSE(AbCompare::instance().has(AbCompare::b));
    // Slots belong to a mode: in mode 1 slot a is empty, and recalling it sends nothing; back in
    // mode 0 slot a is there again.
    DataCenter::selectMode(1);
    EXPECT_FALSE(AbCompare::instance().has(AbCompare::a));
    AbCompare::recall(AbCompare::a);
    EXPECT_TRUE(framesSent().empty());
    DataCenter::selectMode(0);
    EXPECT_TRUE(AbCompare::instance().has(AbCompare::a));

    link.disconnect();
    clock.advance(100);
    connectAndAuthenticate(123456);
    // Reconnecting reads a new image, and the slots stored before it are gone.
    EXPECT_FALSE(AbCompare::instance().has(AbCompare::a));
}

}  // namespace
