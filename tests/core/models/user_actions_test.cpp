// What each thing a user does sends, in order: at once, or when the 100 ms timers fire.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/models/cross_over.h"
#include "core/models/delay.h"
#include "core/models/device.h"
#include "core/models/effect.h"
#include "core/models/equalizer.h"
#include "core/models/volume.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/frame_heads.h"

namespace {

// One row of the parameterised test: setUp puts the store into the row's starting state, act
// performs the user's steps, and the two lists are compared with the frames in the order they were
// sent.
struct Action {
    const char* name;
    std::function<void()> setUp;
    std::function<void()> act;
    // The start of every frame: what goes out at once, and what the timers send 100 ms later.
    std::vector<const char*> atOnce;
    std::vector<const char*> after100Ms;
};

// A function-local static, built on the first call; INSTANTIATE_TEST_SUITE_P calls this for the
// row count, and each test picks its row by GetParam().
const std::vector<Action>& actions() {
    static const std::vector<Action> table = {
        {"a drag moves the band and sends where it ended",
         [] { DataCenter::selectedChannel = 3; },
         [] {
             // Only the drag that ends (last argument true) is sent, and only when the timers
             // fire: its 1700 Hz appears as 06 A4, while the first two positions leave no frame of
             // their own.
             Equalizer::dragBand(7, 2.6, 1500, false);
             Equalizer::dragBand(7, 2.9, 1600, false);
             Equalizer::dragBand(7, 3.1, 1700, true);
         },
         {},
         {"EE E0 04 03 07 01 2C", "EE E2 04 03 07 06 A4"}},
        {"a drag beyond the curve ends at +10 dB and 20 kHz",
         [] { DataCenter::selectedChannel = 0; },
         [] { Equalizer::dragBand(2, 14.2, 25000, true); },
         {},
         {"EE E0 04 00 02 03 E8", "EE E2 04 00 02 4E 20"}},
        {"a linked drag gives the partner the whole channel at once",
         [] {
             // Channel 4 pairs with 5; giving band 9 of channel 5 a gain beforehand makes the
             // partner differ, and the drag then sends it whole at once as the single EE 45 frame.
             DataCenter::selectedChannel = 4;
             DataCenter::eqLinked = true;
             DataCenter::activeMode.equalizers[5][9].gain = 600;
         },
         [] {
             // -2.0 dB and 100 Hz go out as FF 38 (-200) and 00 64 (100), for channel 4 first and
             // its partner 5 second.
             Equalizer::dragBand(0, -2.0, 100, false);
             Equalizer::dragBand(0, -2.0, 100, true);
         },
         {"EE 45"},
         {"EE E0 04 04 00 FF 38", "EE E0 04 05 00 FF 38", "EE E2 04 04 00 00 64",
          "EE E2 04 05 00 00 64"}},
        {"typed gain, frequency and Q go to both channels of a linked pair",
         [] {
             // Channel 1 pairs with 0, and each committed value goes to 1 and then 0: 1.5 dB as 00
             // 96 (150), 250 Hz as 00 FA, and Q 2.0 as 14 (20).
             DataCenter::selectedChannel = 1;
             DataCenter::eqLinked = true;
         },
         [] {
             Equalizer::commitGain(3, 1.5);
             Equalizer::commitFrequency(3, 250);
             Equalizer::commitQValue(3, 2.0);
         },
         {},
         {"EE E0 04 01 03 00 96", "EE E0 04 00 03 00 96", "EE E2 04 01 03 00 FA",
          "EE E2 04 00 03 00 FA", "EE E1 03 01 03 14", "EE E1 03 00 03 14"}},
        {"a reset of a linked pair sends both channels' gains at once",
         [] {
             // eqLinkForced alone links channel 2 with 3; the reset sends one frame per channel of
             // the pair at once and leaves nothing for the timers.
             DataCenter::selectedChannel = 2;
             DataCenter::eqLinkForced = true;
         },
         [] { Equalizer::resetGains(); },
         {"EE 42", "EE 43"},
         {}},
        {"a crossover edit goes to the edited channels",
         [] {
             // Channel 7 pairs with 6, so each crossover edit is sent for 7 and then 6; 80 Hz
             // shows as 00 50 in both frame kinds.
             DataCenter::selectedChannel = 7;
             DataCenter::eqLinked = true;
         },
         [] {
             CrossOver::setHighFrequency(Equalizer::channels(), 80);
             CrossOver::setLowSlope(Equalizer::channels(), -24);
         },
         {},
         {"EE 51 07 07 00 50", "EE 51 07 06 00 50", "EE 51 07 07 00 50 00 4E 20 E8",
          "EE 51 07 06 00 50 00 4E 20 E8"}},
        {"a channel volume", [] {}, [] { Volume::setOutput(3, -10.0); }, {}, {"EE 13 01 D8 D8"}},
        {"another channel shown sends nothing",
         [] {},
         [] {
             // Selecting channel 9 and linking it change only what is shown, so no frame goes out
             // at once or after the timers.
             Equalizer::selectChannel(9);
             Equalizer::setLinked(true);
         },
         {},
         {}},
        {"\"Write\" saves into the slot, then switches to it",
         [] {},
         [] { Effect::writeTo(3); },
         {"EE F3 01 03 03", "EE 01 01 03 03"},
         {}},
        {"a reserve switch", [] {}, [] { Device::switchReserve(1, true); }, {"EE FB 01 01 01"}, {}},
        {"the password the processor asked for",
         [] {},
         [] { Device::authenticate(123456); },
         {"EE F0 09 11 00 01 E2 40"},
         {}},
        {"a new connection password",
         [] {},
         [] { Device::changePassword(2468); },
         {"EE F1 04 00 00 09 A4 AD"},
         {}},
        {"the factory reset", [] {}, [] { Device::restoreFactory(); }, {"EE 0F"}, {}},
        {"the Bluetooth slave",
         [] {},
         [] { Device::instance().setBluetoothSlave(true); },
         {"EE F5 01 01"},
         {}},
    };
    return table;
}

// Each instance runs the table row given by its parameter; link and clock come from
// ControllerTest.
class UserActionTest : public ControllerTest, public ::testing::WithParamInterface<std::size_t> {
protected:
    // Every row starts with the device created and protocol version 2, the version whose frames
    // the table lists.
    UserActionTest() {
        Device::instance();
        DataCenter::protocolVersion = 2;
    }
};

TEST_P(UserActionTest, SendsItsFramesInOrder) {
    const auto& action = actions()[GetParam()];
    SCOPED_TRACE(action.name);
    action.setUp();
    action.act();
    EXPECT_EQ(frameHeads(link.frames, 0, action.atOnce), expectedHeads(action.atOnce));
    const auto sentAtOnce = link.frames.size();
    // At 99 ms nothing more may have gone out; one more millisecond fires the timers, whose frames
    // must follow the immediate ones from index sentAtOnce.
    clock.advance(99);
    EXPECT_EQ(link.frames.size(), sentAtOnce);
    clock.advance(1);
    EXPECT_EQ(frameHeads(link.frames, sentAtOnce, action.after100Ms),
              expectedHeads(action.after100Ms));
    // After a further second the count must still equal both lists together, so the timers send
    // once and nothing follows.
    clock.advance(1000);
    EXPECT_EQ(link.frames.size(), action.atOnce.size() + action.after100Ms.size());
}

INSTANTIATE_TEST_SUITE_P(EveryAction, UserActionTest,
                         ::testing::Range<std::size_t>(0, actions().size()));

using UserActions = ControllerTest;

// Pairs are even and odd neighbours, listed with the selected channel first: 5 gives {5, 4}, and
// 14 gives {14, 15}.
TEST_F(UserActions, TheLinkedPairFollowsTheSelectionAndTheChoice) {
    Device::instance();
    int equalizerNotes = 0;
    int crossOverNotes = 0;
    // The listeners stay subscribed while e and c live; the four Equalizer calls give four
    // equalizer notes, while crossover listeners hear two.
    const auto e = Equalizer::instance().listen([&] { ++equalizerNotes; });
    const auto c = CrossOver::instance().listen([&] { ++crossOverNotes; });
    Equalizer::selectChannel(5);
    EXPECT_EQ(Equalizer::channels(), (Equalizer::Channels{5}));
    Equalizer::setLinked(true);
    EXPECT_EQ(Equalizer::channels(), (Equalizer::Channels{5, 4}));
    Equalizer::setLinked(false);
    DataCenter::eqLinkForced = true;
    Equalizer::selectChannel(14);
    EXPECT_EQ(Equalizer::channels(), (Equalizer::Channels{14, 15}));
    EXPECT_EQ(equalizerNotes, 4);
    EXPECT_EQ(crossOverNotes, 2);
}

// Channel 2 pairs with 3, so the committed gain and Q reach both; the reset then zeroes gain and
// enabled on each, keeps Q at 30 (3.0 in tenths) and leaves the default frequency.
TEST_F(UserActions, ResetZeroesTheGainsAndKeepsFrequenciesAndQ) {
    DataCenter::selectedChannel = 2;
    DataCenter::eqLinked = true;
    Equalizer::commitGain(7, -6.0);
    Equalizer::commitQValue(7, 3.0);
    Equalizer::resetGains();
    for (const int channel : {2, 3}) {
        const auto& band = DataCenter::activeMode.equalizers[channel][7];
        EXPECT_EQ(band.gain, 0);
        EXPECT_EQ(band.enabled, 0);
        EXPECT_EQ(band.q, 30);
        EXPECT_EQ(band.frequency, ModeModel::defaultBands()[7].frequency);
    }
}

// A delay in the active mode and in stored mode 2, plus a renamed output, show what the reset
// clears and what it keeps: both delays go to zero, while the name stays.
TEST_F(UserActions, TheFactoryResetEmptiesTheStoreAndAnnouncesTheNewDownload) {
    Device::instance();
    DataCenter::activeMode.delays[4] = 300;
    DataCenter::modes[2].delays[4] = 300;
    DataCenter::outputNames[1] = "Tweeter";
    using InitStart = ProcessorEvents::InitStart;
    std::vector<InitStart> started;
    const auto listeningToStarts =
        ProcessorEvents::initStarted().listen([&](InitStart start) { started.push_back(start); });
    int delayNotes = 0;
    const auto listening = Delay::instance().listen([&] { ++delayNotes; });
    Device::restoreFactory();
    EXPECT_EQ(DataCenter::activeMode.delays[4], 0);
    EXPECT_EQ(DataCenter::modes[2].delays[4], 0);
    EXPECT_EQ(DataCenter::outputNames[1], "Tweeter");
    EXPECT_EQ(delayNotes, 1);
    EXPECT_EQ(started, std::vector<InitStart>{InitStart::factoryReset});
}

}  // namespace
