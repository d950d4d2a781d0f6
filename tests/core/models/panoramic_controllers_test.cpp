/*
 * Tests for the bass and surround controllers of the panoramic settings. Each setter clamps its
 * value, stores it in DataCenter::activeMode.panoramic and sends one item frame at once, with no
 * timer. The readers convert stored values back, and a bass channel that is no output reads as
 * 255.
 */
#include <functional>
#include <vector>

#include "core/models/d_bass.h"
#include "core/models/surround.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/hex.h"

namespace {

using PanoramicControllersTest = ControllerTest;

// Each setter sends immediately, and the clock advance at the end shows that no timer sends again.
TEST_F(PanoramicControllersTest, BassSettingsAreStoredAndSentAsTheirItems) {
    DBass::turn(true);
    EXPECT_TRUE(DBass::instance().isOn());
    // Low-pass and high-pass are stored in tens: 54 becomes 5 and reads as 50, and 125 gives the
    // half 12.5, which becomes 13 and reads as 130.
    DBass::setLp(54);
    EXPECT_EQ(DataCenter::activeMode.panoramic.dBass.lp, 5);
    EXPECT_EQ(DBass::instance().lp(), 50);
    DBass::setHp(125);
    EXPECT_EQ(DBass::instance().hp(), 130);
    DBass::setHarmMode(2);
    ASSERT_EQ(link.frames.size(), 4U);
    // Frames follow the call order: switch, low-pass, high-pass, harmonic mode.
    EXPECT_EQ(link.frames[0], hex("EE E3 03 01 00 01 02"));
    EXPECT_EQ(link.frames[1], hex("EE E3 03 07 00 05 0C"));
    EXPECT_EQ(link.frames[2], hex("EE E3 03 08 00 0D 15"));
    EXPECT_EQ(link.frames[3], hex("EE E3 03 0B 00 02 0D"));
    clock.advance(1000);
    EXPECT_EQ(link.frames.size(), 4U);
}

TEST_F(PanoramicControllersTest, ABassChannelThatIsNoOutputReadsAsNone) {
    DBass::setCh1(3);
    EXPECT_EQ(DBass::instance().ch1(), 3);
    // 40 is written straight into the store, bypassing the setter, and is beyond the outputs, so
    // the reader reports 255.
    DataCenter::activeMode.panoramic.dBass.ch2 = 40;
    EXPECT_EQ(DBass::instance().ch2(), 255);
}

TEST_F(PanoramicControllersTest, SurroundSettingsAreStoredAndSentAsTheirItems) {
    Surround::setCh(16, 3);
    EXPECT_EQ(DataCenter::activeMode.panoramic.surround.ch16, 3);
    EXPECT_EQ(Surround::instance().ch(16), 3);
    // Four setters give four frames, in call order.
    Surround::setCh(1, 2);
    Surround::turn(true);
    Surround::setMode(4);
    ASSERT_EQ(link.frames.size(), 4U);
    EXPECT_EQ(link.frames[0], hex("EE E3 03 1C 00 03 1F"));
    EXPECT_EQ(link.frames[1], hex("EE E3 03 0D 00 02 0F"));
    EXPECT_EQ(link.frames[2], hex("EE E3 03 0C 00 01 0D"));
    EXPECT_EQ(link.frames[3], hex("EE E3 03 23 00 04 27"));
    EXPECT_TRUE(Surround::instance().isOn());
}

// What the page's sliders and fields offer is the controllers' rule: a value beyond a limit is
// stored and sent as that limit, whoever asks for it.
TEST_F(PanoramicControllersTest, EachSettingIsHeldWithinItsLimits) {
    // Each case calls its setter below and above its range and expects the limit to be read back.
    struct Case {
        const char* name;
        void (*set)(int);
        std::function<int()> shown;
        int tooLow;
        int low;
        int tooHigh;
        int high;
    };
    const auto& bass = DBass::instance();
    const auto& surround = Surround::instance();
    // Bass centre runs 40 to 1000, strengths and harmonics 0 to 127, bass limit -32 to 0, low-pass
    // 50 to 300, high-pass 30 to 300 and surround gain 0 to 15.
    const std::vector<Case> cases = {
        {"bass centre", &DBass::setCenter, [&] { return bass.center(); }, 10, 40, 1200, 1000},
        {"bass strength", &DBass::setStrength, [&] { return bass.strength(); }, -1, 0, 128, 127},
        {"harmonics", &DBass::setHarm, [&] { return bass.harm(); }, -5, 0, 200, 127},
        {"bass limit", &DBass::setLimit, [&] { return bass.limit(); }, -40, -32, 3, 0},
        {"bass low-pass", &DBass::setLp, [&] { return bass.lp(); }, 20, 50, 400, 300},
        {"bass high-pass", &DBass::setHp, [&] { return bass.hp(); }, 0, 30, 310, 300},
        {"surround effect", &Surround::setEffect, [&] { return surround.effect(); }, -1, 0, 128,
         127},
        {"surround strength", &Surround::setStrength, [&] { return surround.strength(); }, -9, 0,
         255, 127},
        {"surround gain", &Surround::setGain, [&] { return surround.gain(); }, -1, 0, 16, 15},
    };
    // The cases run in order, so the last frame sent is the surround gain at its top limit, 0F =
    // 15.
    for (const auto& c : cases) {
        c.set(c.tooLow);
        EXPECT_EQ(c.shown(), c.low) << c.name;
        c.set(c.tooHigh);
        EXPECT_EQ(c.shown(), c.high) << c.name;
    }
    // The last frame carries the limit, not what was asked for.
    EXPECT_EQ(link.frames.back(), hex("EE E3 03 22 00 0F 31"));
}

}  // namespace
