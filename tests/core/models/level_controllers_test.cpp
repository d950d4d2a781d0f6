/*
 * Tests for the volume, delay, phase, mute and noise-gate controllers, using the fixture's fake
 * clock and link. Volumes, delays and gate levels are stored as integers in DataCenter and sent by
 * 100 ms timers carrying the latest value. Phase, mute, solo and gate switches send a frame at
 * once. The mute tests cover how a solo mutes the other outputs, records the mutes the user sets
 * meanwhile, and restores them when cleared.
 */
#include "core/models/delay.h"
#include "core/models/mute.h"
#include "core/models/noise.h"
#include "core/models/phase.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/hex.h"

namespace {

using LevelControllersTest = ControllerTest;

TEST_F(LevelControllersTest, VolumesTruncateTowardZeroAndSendThroughTheirTimers) {
    // -3.456 × 100 = -345.6 truncates toward zero to -345, which reads back as -3.45.
    Volume::setOutput(3, -3.456);
    EXPECT_EQ(DataCenter::activeMode.volumes[3], -345);
    EXPECT_DOUBLE_EQ(Volume::instance().output(3), -3.45);
    // The second edit replaces the first before its timer fires, so only one volume frame goes for
    // output 3.
    Volume::setOutput(3, -10.0);
    Volume::setMaster(-5.9);
    // Master is kept in whole dB, truncated toward zero, so -7.2 becomes -7; the last master edit
    // is the one sent.
    Volume::setMaster(-7.2);
    EXPECT_DOUBLE_EQ(Volume::instance().master(), -7.0);
    clock.advance(100);
    ASSERT_EQ(link.frames.size(), 2U);
    EXPECT_EQ(link.frames[0], hex("EE 13 01 D8 D8"));
    EXPECT_EQ(link.frames[1], hex("EE 07 01 F9 F9"));
}

TEST_F(LevelControllersTest, DelaysRoundHalvesAwayFromZeroOnTheDoubleProduct) {
    // 2.125 × 100 = 212.5 is a half, so it rounds away from zero to 213.
    Delay::set({0}, 2.125);
    EXPECT_EQ(DataCenter::activeMode.delays[0], 213);
    // 1.005 has no exact double, so 1.005 × 100 falls just below 100.5 and rounds to 100.
    Delay::set({1, 2}, 1.005);
    EXPECT_EQ(DataCenter::activeMode.delays[1], 100);
    EXPECT_EQ(DataCenter::activeMode.delays[2], 100);
    EXPECT_DOUBLE_EQ(Delay::instance().get(1), 1.0);
    clock.advance(100);
    // One frame goes per delayed output: 0, 1 and 2.
    ASSERT_EQ(link.frames.size(), 3U);
    EXPECT_EQ(link.frames[0], hex("EE 20 02 00 D5 D5"));
}

TEST_F(LevelControllersTest, PhaseIsASwitchSentAtOnce) {
    // Each listed output gets its own frame, with no timer.
    Phase::set({4, 5}, true);
    EXPECT_TRUE(Phase::instance().get(5));
    ASSERT_EQ(link.frames.size(), 2U);
    EXPECT_EQ(link.frames[0], hex("EE 34 01 01 01"));
    EXPECT_EQ(link.frames[1], hex("EE 35 01 01 01"));
}

TEST_F(LevelControllersTest, SoloMutesTheOtherPlayingChannelsAndAllPlayUnmutesThem) {
    DataCenter::mutes[0] = 1;
    DataCenter::mutes[9] = 1;
    // With 0 and 9 already muted, the solo sends 13 mutes for the other playing outputs and then a
    // frame setting output 4 to play, 14 frames in all and none for 0 or 9.
    Mute::setSolo(4, true);
    ASSERT_EQ(link.frames.size(), 14U);
    for (const auto& frame : link.frames) {
        EXPECT_NE(frame[3], 0);
        EXPECT_NE(frame[3], 9);
    }
    EXPECT_EQ(link.frames.back(), hex("EE 03 02 04 00 04"));
    EXPECT_TRUE(Mute::instance().getSolo(4));
    EXPECT_FALSE(Mute::instance().get(4));
    EXPECT_TRUE(Mute::instance().get(15));

    // Clearing the solo lets the others play again, and the two the user muted stay muted.
    link.frames.clear();
    // Clearing sends 13 frames, one for each output the solo muted, and leaves 0 and 9 muted.
    Mute::setSolo(4, false);
    EXPECT_EQ(link.frames.size(), 13U);
    for (int channel = 0; channel < outputCount; ++channel) {
        EXPECT_EQ(Mute::instance().get(channel), channel == 0 || channel == 9) << channel;
        EXPECT_FALSE(Mute::instance().getSolo(channel));
    }

    Mute::setSolo(4, true);
    link.frames.clear();
    // allPlay clears every solo and unmutes each muted output; with output 4 soloed, that is the
    // other 15, one frame each.
    Mute::allPlay();
    EXPECT_EQ(link.frames.size(), 15U);
    for (int channel = 0; channel < outputCount; ++channel) {
        EXPECT_FALSE(Mute::instance().getSolo(channel));
        EXPECT_FALSE(Mute::instance().get(channel));
    }
}

// The mutes a solo returns to are those before the first solo, with every mute the user set
// while it was lit; moving the solo to another channel keeps them.
TEST_F(LevelControllersTest, ClearingASoloReturnsToTheMutesTheUserSet) {
    DataCenter::mutes[2] = 1;
    DataCenter::mutes[9] = 1;
    Mute::setSolo(4, true);
    // While the solo is lit, a user mute or unmute is recorded as the state to return to.
    Mute::set(7, false);  // heard beside the solo
    Mute::set(9, false);
    Mute::set(9, true);
    Mute::set(2, false);
    // Moving the solo to 6 mutes the outputs other than 6 again, including 7, but keeps the
    // recorded mutes.
    Mute::setSolo(6, true);
    // Only a lit solo can be cleared, and output 3 never was lit.
    Mute::setSolo(3, false);  // not lit: nothing happens
    EXPECT_TRUE(Mute::instance().getSolo(6));
    EXPECT_TRUE(Mute::instance().get(7));

    Mute::setSolo(6, false);
    // The saved state had 2 and 9 muted. The user then unmuted 2 and 7 and left 9 muted, so only 9
    // remains.
    std::array<int, outputCount> expected{};
    expected[9] = 1;
    EXPECT_EQ(DataCenter::mutes, expected);
    EXPECT_EQ(DataCenter::solos, decltype(DataCenter::solos){});
}

TEST_F(LevelControllersTest, MuteSetSendsAtOnceAndLeavesSolosAlone) {
    DataCenter::solos[2] = true;
    // Mute::set changes only the mute, never the solo flags, and sends one frame at once.
    Mute::set(2, true);
    EXPECT_TRUE(DataCenter::solos[2]);
    EXPECT_EQ(link.frames, std::vector<Bytes>{hex("EE 03 02 02 01 03")});
}

TEST_F(LevelControllersTest, MuteAndSoloButtonsSwitchToTheOtherState) {
    Mute::toggle(4);
    EXPECT_TRUE(Mute::instance().get(4));
    Mute::toggle(4);
    EXPECT_FALSE(Mute::instance().get(4));
    Mute::toggleSolo(4);
    EXPECT_TRUE(Mute::instance().getSolo(4));
    Mute::toggleSolo(4);
    EXPECT_FALSE(Mute::instance().getSolo(4));
}

TEST_F(LevelControllersTest, NoiseSwitchesSendAtOnceAndLevelsThroughTimersPerGate) {
    // A gate index beyond the last is clamped to the last gate, 2.
    Noise::setOn(5, 1);  // past the last gate means the last gate
    EXPECT_EQ(Noise::instance().isOn(2), 1);
    // Switches send at once, so this is the second frame, after the one from setOn.
    Noise::setStandby(0, true);
    EXPECT_EQ(link.frames.size(), 2U);
    EXPECT_EQ(link.frames[1], hex("EE 0E 07 0C BF 0A BF 0A BF 0A 67"));

    // Threshold and time each have their own timer per gate. -80.6 truncates to -80 and 12.9 to
    // 12, and only the last threshold is sent.
    Noise::setValue(1, -70.8);
    Noise::setValue(1, -80.6);
    Noise::setTime(1, 12.9);
    EXPECT_DOUBLE_EQ(Noise::instance().value(1), -80.0);
    EXPECT_DOUBLE_EQ(Noise::instance().time(1), 12.0);
    clock.advance(100);
    EXPECT_EQ(link.frames.size(), 4U);  // one for the threshold, one for the time
}

// What the boxes offer is the controllers' rule: a value beyond a limit is that limit.
TEST_F(LevelControllersTest, OutputAndMasterVolumesAndGateLevelsAreHeldWithinTheirLimits) {
    // The limits are -20 to 20 dB for output, -30 to 5 dB for master, -90 to -50 dB for the gate
    // threshold and 1 to 20 for gate time.
    Volume::setOutput(1, -25.5);
    EXPECT_DOUBLE_EQ(Volume::instance().output(1), -20.0);
    Volume::setOutput(1, 21);
    EXPECT_DOUBLE_EQ(Volume::instance().output(1), 20.0);
    Volume::setMaster(-40);
    EXPECT_DOUBLE_EQ(Volume::instance().master(), -30.0);
    Volume::setMaster(9);
    EXPECT_DOUBLE_EQ(Volume::instance().master(), 5.0);
    Noise::setValue(0, -100);
    EXPECT_DOUBLE_EQ(Noise::instance().value(0), -90.0);
    Noise::setValue(0, -20);
    EXPECT_DOUBLE_EQ(Noise::instance().value(0), -50.0);
    Noise::setTime(0, 0);
    EXPECT_DOUBLE_EQ(Noise::instance().time(0), 1.0);
    Noise::setTime(0, 60);
    EXPECT_DOUBLE_EQ(Noise::instance().time(0), 20.0);
    // Another mode's master volume is taken as it is stored.
    Volume::setMasterStored(-60);
    EXPECT_DOUBLE_EQ(Volume::instance().master(), -60.0);
}

}  // namespace
