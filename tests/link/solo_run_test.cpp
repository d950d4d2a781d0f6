// Outputs soloed one at a time for measuring, against the virtual processor: each output plays
// alone in turn on the processor, and the marks as the user had them come back when the run
// ends, and after a dropped link once the processor is connected again.
#include "core/models/solo_run.h"

#include <gtest/gtest.h>

#include "core/models/mute.h"
#include "support/virtual_connection_fixture.h"

namespace {

class SoloRunTest : public VirtualConnectionTest {
protected:
    SoloRunTest() {
        connectAndAuthenticate(123456);
        // The user's marks: 4 muted, then 6 soloed (which keeps 4's mute to return to).
        Mute::set(4, true);
        Mute::setSolo(6, true);
        clock.advance(1000);
        before = {DataCenter::mutes, DataCenter::solos, DataCenter::mutesBeforeSolo};
        _dropped = solo.listenDropped([this] { ++drops; });
    }

    struct Marks {
        std::array<int, outputCount> mutes;
        std::array<bool, outputCount> solos;
        std::array<int, outputCount> mutesBeforeSolo;
        bool operator==(const Marks&) const = default;
    };
    static Marks marks() {
        return {DataCenter::mutes, DataCenter::solos, DataCenter::mutesBeforeSolo};
    }

    // The processor plays `channel` and nothing else.
    void expectPlaysAlone(int channel) {
        for (int other = 0; other < outputCount; ++other) {
            EXPECT_EQ(processor().state().mutes[static_cast<std::size_t>(other)],
                      other == channel ? 0 : 1)
                << "output " << other << " while " << channel << " plays";
        }
    }

    SoloRun solo;
    Marks before{};
    int drops = 0;

private:
    Subscription _dropped;
};

TEST_F(SoloRunTest, EachOutputPlaysAloneInTurnAndTheMarksComeBack) {
    solo.begin();
    for (const int channel : {0, 9, 4}) {
        solo.play(channel);
        clock.advance(1000);
        expectPlaysAlone(channel);
    }
    solo.end();
    clock.advance(1000);
    EXPECT_EQ(marks(), before);
    EXPECT_EQ(processor().state().mutes, before.mutes);
    EXPECT_FALSE(solo.running());
    EXPECT_EQ(drops, 0);
}

TEST_F(SoloRunTest, ADroppedLinkPutsTheMarksBackAndOnTheProcessorWhenItIsBack) {
    solo.begin();
    solo.play(2);
    clock.advance(1000);
    expectPlaysAlone(2);
    plugin.dropLink();
    clock.advance(1000);
    EXPECT_EQ(drops, 1);
    EXPECT_FALSE(solo.running());
    EXPECT_EQ(marks(), before);
    EXPECT_TRUE(solo.owed());
    // The processor kept the solo; its image brings it back into the store, and the marks are
    // sent again.
    connectAndAuthenticate(123456);
    clock.advance(1000);
    EXPECT_FALSE(solo.owed());
    EXPECT_EQ(DataCenter::mutes, before.mutes);
    EXPECT_EQ(processor().state().mutes, before.mutes);
}

}  // namespace
