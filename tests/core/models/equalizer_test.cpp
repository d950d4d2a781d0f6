/*
 * Tests for the equalizer controller, run against the fixture's fake clock, link and console. Each
 * setter writes the band into DataCenter::activeMode and notifies listeners at once. A send arms a
 * 100 ms timer for that band and kind of value, and the timer transmits only the latest value when
 * it fires. Under protocol version 2 the frames are per band; under version 1 they are
 * whole-channel frames, and the version is read when the timer fires. Gain is stored in hundredths
 * of a dB and Q in tenths; the tests also cover band enabling, layout gaps, linked channels and
 * clamping.
 */
#include "core/models/equalizer.h"

#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/hex.h"

namespace {

using EqualizerTest = ControllerTest;

// Edits land every 4 ms from t=0, so the twentieth comes at 76 ms. The timer started by the first
// edit is not pushed back by later ones and fires at exactly 100 ms.
TEST_F(EqualizerTest, ABurstOfGainEditsSendsOneFrameWithTheLastValueAfter100Ms) {
    DataCenter::protocolVersion = 2;
    int notifications = 0;
    const auto subscription = Equalizer::instance().listen([&] { ++notifications; });
    for (int step = 1; step <= 20; ++step) {
        // Step 20 gives 20 × 0.25 = 5.00 dB, stored as 500 hundredths, which is the 01 F4 in the
        // expected frame.
        Equalizer::setGain({4}, 7, step * 0.25);
        clock.advance(4);
    }
    // Listeners hear every edit at once, even though nothing has been sent yet.
    EXPECT_EQ(notifications, 20);
    EXPECT_TRUE(link.frames.empty());
    clock.advance(19);  // 99 ms after the first edit
    EXPECT_TRUE(link.frames.empty());
    clock.advance(1);
    ASSERT_EQ(link.frames.size(), 1U);
    EXPECT_EQ(link.frames[0], hex("EE E0 04 04 07 01 F4 00"));  // 5.00 dB
    // Once fired, the timer stays idle until a new edit arms it again.
    clock.advance(1000);
    EXPECT_EQ(link.frames.size(), 1U);
}

// Edits come every 10 ms for 250 ms. The timer armed at 0 fires at 100 with the 190 Hz set at 90
// ms, and the edit at 100 arms one that fires at 200. The edit at 200 arms the one that fires at
// 300 with 340 Hz, giving three frames.
TEST_F(EqualizerTest, EditsGoingOnSendAtMostOncePer100MsAndTheLastValueArrives) {
    DataCenter::protocolVersion = 2;
    for (int ms = 0; ms < 250; ms += 10) {
        Equalizer::setFrequency({0}, 3, 100 + ms);
        clock.advance(10);
    }
    clock.advance(100);
    ASSERT_EQ(link.frames.size(), 3U);
    EXPECT_EQ(link.frames[0], hex("EE E2 04 00 03 00 BE C1"));  // 190 Hz, the edit at 90 ms
    EXPECT_EQ(link.frames[2], hex("EE E2 04 00 03 01 54 58"));  // 340 Hz, the last edit
}

TEST_F(EqualizerTest, TwoBandsEditedTogetherSendOneFrameEach) {
    DataCenter::protocolVersion = 2;
    Equalizer::setGain({1}, 0, 1.0);
    Equalizer::setGain({1}, 1, -1.0);
    // Channel 1, band 0 is edited twice but collapses into one pending send, and channel 2, band 0
    // adds its own, so three frames go.
    Equalizer::setGain({1, 2}, 0, 2.0);
    clock.advance(100);
    EXPECT_EQ(link.frames.size(), 3U);  // (1,0), (1,1), (2,0)
}

// Both edits are armed under version 2, but the version is set to 1 before the timers fire, so the
// frame layout follows the value read at firing time.
TEST_F(EqualizerTest, TheProtocolVersionIsReadWhenTheTimerFires) {
    DataCenter::protocolVersion = 2;
    Equalizer::setQValue({5}, 2, 0.75);
    Equalizer::setGain({5}, 2, -3.5);
    DataCenter::protocolVersion = 1;
    clock.advance(100);
    ASSERT_EQ(link.frames.size(), 2U);
    // Armed order is kept: the Q edit came first, so its whole-channel frame goes first.
    EXPECT_EQ(link.frames[0][1], 0x70 + 5);  // whole-channel Q values, armed first
    EXPECT_EQ(link.frames[0].size(), 41U + 4U);
    // 0.75 × 10 = 7.5 rounds away from zero to 8. The channel's Q bytes start at offset 3, so band
    // 2 sits at offset 5.
    EXPECT_EQ(link.frames[0][3 + 2], 8);     // Q 0.75 stored as 8
    EXPECT_EQ(link.frames[1][1], 0x40 + 5);  // whole-channel gains
    EXPECT_EQ(link.frames[1].size(), 77U + 4U);

    // Back on version 2, a single band's Q goes alone in a per-band frame.
    DataCenter::protocolVersion = 2;
    Equalizer::setQValue({5}, 2, 1.0);
    clock.advance(100);
    EXPECT_EQ(link.frames[2], hex("EE E1 03 05 02 0A 11"));
}

// The console line prints the value without the trailing zeros of a fixed-precision format.
TEST_F(EqualizerTest, QValuesAreLoggedAsShortAsTheyRead) {
    Equalizer::setQValue({5}, 2, 0.75);
    EXPECT_TRUE(console.contains("[5] 2 0.75"));
    EXPECT_FALSE(console.contains("0.750000"));
}

TEST_F(EqualizerTest, GainsRoundHalvesAwayFromZero) {
    // The false argument stores and rounds without arming a send, as the empty link at the end
    // shows.
    Equalizer::setGain({0}, 0, 1.234, false);
    // 1.234 × 100 = 123.4 rounds to 123.
    EXPECT_EQ(DataCenter::activeMode.equalizers[0][0].gain, 123);
    Equalizer::setGain({0}, 0, -0.125, false);
    // -0.125 × 100 = -12.5 is a half, so it rounds away from zero to -13 and reads back as -0.13.
    EXPECT_EQ(DataCenter::activeMode.equalizers[0][0].gain, -13);
    EXPECT_DOUBLE_EQ(Equalizer::instance().gain(0, 0), -0.13);
    clock.advance(100);
    EXPECT_TRUE(link.frames.empty());
}

// eqValidNumbers caps how many bands of a channel may be on. A non-zero gain switches a band on
// only while fewer than that many are on, and zero gain always switches it off.
TEST_F(EqualizerTest, BandsSwitchOnWithinTheChannelsLimitAndOffAtZeroGain) {
    auto& bands = DataCenter::activeMode.equalizers[6];
    DataCenter::eqValidNumbers[6] = 10;
    for (int b = 0; b < 10; ++b) {
        Equalizer::setGain({6}, b, 1.0, false);
    }
    auto enabled = [&](int b) { return bands[b].enabled; };
    EXPECT_EQ(enabled(9), 1);

    // The eleventh keeps its gain but stays off.
    Equalizer::setGain({6}, 20, 3.0, false);
    EXPECT_EQ(bands[20].gain, 300);
    // Ten bands are already on, so band 20 keeps its gain of 300 hundredths but stays off.
    EXPECT_EQ(enabled(20), 0);
    // Back to zero: stored, still off.
    Equalizer::setGain({6}, 20, 0.0, false);
    EXPECT_EQ(bands[20].gain, 0);
    EXPECT_EQ(enabled(20), 0);
    // A band already on stays on whatever the count.
    Equalizer::setGain({6}, 4, -2.0, false);
    EXPECT_EQ(enabled(4), 1);
    // One of the ten off makes room for the eleventh at its next non-zero gain.
    Equalizer::setGain({6}, 3, 0.0, false);
    EXPECT_EQ(enabled(3), 0);
    Equalizer::setGain({6}, 20, 0.5, false);
    EXPECT_EQ(enabled(20), 1);

    // Zero always switches off, even with no room at all.
    DataCenter::eqValidNumbers[6] = 0;
    Equalizer::setGain({6}, 20, 0.0, false);
    EXPECT_EQ(enabled(20), 0);
}

TEST_F(EqualizerTest, FrequencyWithoutSendChangesTheStoreAndNotifiesOnly) {
    int notifications = 0;
    const auto subscription = Equalizer::instance().listen([&] { ++notifications; });
    // One call writes the same frequency into every listed channel and notifies listeners once,
    // not once per channel.
    Equalizer::setFrequency({3, 2}, 10, 180, false);
    EXPECT_EQ(Equalizer::instance().frequency(3, 10), 180);
    EXPECT_EQ(Equalizer::instance().frequency(2, 10), 180);
    EXPECT_EQ(notifications, 1);
    clock.advance(200);
    EXPECT_TRUE(link.frames.empty());
}

// With the 31-band layout, bands 1, 8, 15, 29 and 30 are unavailable; switching back to 36 makes
// band 15 available again.
TEST_F(EqualizerTest, LayoutThirtyOneLeavesOutFiveBands) {
    DataCenter::eqBandCount = 31;
    for (int band = 0; band < bandCount; ++band) {
        const bool missing = band == 1 || band == 8 || band == 15 || band == 29 || band == 30;
        EXPECT_EQ(Equalizer::isEnabled(band), !missing) << band;
    }
    DataCenter::eqBandCount = 36;
    EXPECT_TRUE(Equalizer::isEnabled(15));
}

TEST_F(EqualizerTest, CurrentValuesFollowTheSelectedChannel) {
    // The fields are enabled, gain in hundredths, frequency in Hz and Q in tenths, so -250 reads
    // as -2.5 dB and 45 reads as 4.5.
    DataCenter::activeMode.equalizers[9][4] = {1, -250, 63, 45};
    DataCenter::selectedChannel = 9;
    EXPECT_DOUBLE_EQ(Equalizer::currentGain(4), -2.5);
    EXPECT_EQ(Equalizer::currentFrequency(4), 63);
    EXPECT_DOUBLE_EQ(Equalizer::currentQValue(4), 4.5);
}

// Channel 7's partner is 6. linkedSend does nothing unless the channels are linked; otherwise it
// copies the selected channel's bands into the partner and sends only the kinds of data that now
// differ there.
TEST_F(EqualizerTest, LinkedSendCopiesTheSelectedChannelToItsPartner) {
    DataCenter::selectedChannel = 7;
    DataCenter::eqLinked = false;
    DataCenter::activeMode.equalizers[7][0] = {1, 300, 25, 70};
    Equalizer::linkedSend();
    EXPECT_TRUE(link.frames.empty());

    DataCenter::eqLinked = true;
    Equalizer::linkedSend();
    // Gains, mask and frequencies differed, so two frames go; the Q values were already equal, so
    // no Q frame is sent.
    EXPECT_EQ(DataCenter::activeMode.equalizers[6], DataCenter::activeMode.equalizers[7]);
    ASSERT_EQ(link.frames.size(), 2U);
    EXPECT_EQ(link.frames[0][1], 0x40 + 6);  // gains and mask
    EXPECT_EQ(link.frames[1][1], 0x80 + 6);  // frequencies

    link.frames.clear();
    // A second copy finds nothing different and sends nothing.
    Equalizer::linkedSend();
    EXPECT_TRUE(link.frames.empty());

    DataCenter::eqLinked = false;
    // eqLinkForced acts as a link. From channel 6 the partner is 7, and only the Q of band 35
    // differs, so a single Q frame goes.
    DataCenter::eqLinkForced = true;
    DataCenter::selectedChannel = 6;
    DataCenter::activeMode.equalizers[6][35].q = 20;
    Equalizer::linkedSend();
    ASSERT_EQ(link.frames.size(), 1U);
    EXPECT_EQ(link.frames[0][1], 0x70 + 7);
}

// What the band grid's boxes offer is the controller's rule: a typed value beyond a limit is that
// limit.
TEST_F(EqualizerTest, TypedBandValuesAreHeldWithinTheirLimits) {
    // The commit calls act on the selected channel, here 3. The limits are -30 to 10 dB for gain,
    // 20 to 20000 Hz for frequency and 0.1 to 10 for Q.
    DataCenter::selectedChannel = 3;
    Equalizer::commitGain(5, -45);
    EXPECT_DOUBLE_EQ(Equalizer::instance().gain(3, 5), -30);
    Equalizer::commitGain(5, 12.5);
    EXPECT_DOUBLE_EQ(Equalizer::instance().gain(3, 5), 10);
    Equalizer::commitFrequency(5, 5);
    EXPECT_EQ(Equalizer::instance().frequency(3, 5), 20);
    Equalizer::commitFrequency(5, 30000);
    EXPECT_EQ(Equalizer::instance().frequency(3, 5), 20000);
    Equalizer::commitQValue(5, 0);
    EXPECT_DOUBLE_EQ(Equalizer::instance().qValue(3, 5), 0.1);
    Equalizer::commitQValue(5, 25);
    EXPECT_DOUBLE_EQ(Equalizer::instance().qValue(3, 5), 10);
}

}  // namespace
