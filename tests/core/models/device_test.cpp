/*
 * Tests Device against the shared DataCenter store. The fixture counts Device's notifications and
 * collects every frame sent, so each test checks what was stored, how often listeners heard, and
 * which frames went out. Link events reach Device through ProcessorEvents. The last test checks
 * that loading an image makes each model controller notify once.
 */
#include "core/models/device.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "core/models/bass.h"
#include "core/models/cross_over.h"
#include "core/models/d_bass.h"
#include "core/models/delay.h"
#include "core/models/effect.h"
#include "core/models/equalizer.h"
#include "core/models/mix.h"
#include "core/models/mute.h"
#include "core/models/noise.h"
#include "core/models/phase.h"
#include "core/models/source.h"
#include "core/models/surround.h"
#include "core/models/volume.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/frame_recorder.h"
#include "support/hex.h"

namespace {

class DeviceTest : public ::testing::Test {
protected:
    // notified is declared after notifications, so the counter is zero before the listener is
    // attached. Holding the subscription as a member keeps listening for the fixture's whole life.
    DeviceTest() : notified(Device::instance().listen([this] { ++notifications; })) {}

    Device& device = Device::instance();
    int notifications = 0;
    Subscription notified;
    FrameRecorder link;
};

TEST_F(DeviceTest, NamesFallBackToTheDefaultsAndCustomNamesShowAsStored) {
    DataCenter::outputNames[5] = "";
    DataCenter::inputNames[14] = "Sub";
    // An empty stored name falls back to a default built from the index: index / 2 + 1, then L for
    // even or R for odd. Index 5 gives 3R, 15 gives 8R and 0 gives 1L.
    EXPECT_EQ(device.outputName(5), "3R");
    EXPECT_EQ(device.customOutputName(5), "");
    EXPECT_EQ(device.inputName(0), "1L");
    EXPECT_EQ(device.outputName(15), "8R");
    EXPECT_EQ(device.inputName(14), "Sub");
    EXPECT_EQ(device.customInputName(14), "Sub");
}

TEST_F(DeviceTest, RenamingTrimsTheNameNotifiesAndTellsTheProcessor) {
    // Leading spaces and the trailing tab are trimmed before storing.
    device.setOutputName(3, "  Door L\t");
    EXPECT_EQ(DataCenter::outputNames[3], "Door L");
    EXPECT_EQ(notifications, 1);
    ASSERT_EQ(link.frames.size(), 1U);
    // Comparing the frames as hex text makes a failure print readable bytes.
    EXPECT_EQ(toHex(link.frames[0]), toHex(hex("EE F4 0C 01 03 44 6F 6F 72 20 4C 00 00 00 00 04")));

    device.setInputName(0, "\xE3\x80\x80 \xE2\x80\x83\xE2\x81\x9F\xC2\x85\xE1\x9A\x80");
    // Names that trim to nothing change nothing: no write, no notification and no frame.
    device.setOutputName(3, "   ");
    EXPECT_EQ(DataCenter::outputNames[3], "Door L");
    EXPECT_EQ(DataCenter::inputNames[0], "");
    EXPECT_EQ(notifications, 1);
    EXPECT_EQ(link.frames.size(), 1U);
}

// Screens without a progress bar are not rebuilt for every piece of the image, but still hear of
// everything else the device announces.
TEST_F(DeviceTest, ListenersExceptProgressMissOnlyTheDownloadPieces) {
    int changes = 0;
    // Progress changes skip this listener. connect and init reach it, which makes two calls, while
    // the fixture hears all four.
    const auto listening = Device::instance().listenExceptProgress([&] { ++changes; });
    Device::setInitProgress(1000, 400);
    Device::setInitProgress(1000, 1000);
    EXPECT_EQ(changes, 0);
    Device::connect();
    Device::init();
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(notifications, 4);
}

// Every byte of the image may arrive and still not decode: only its applying finishes.
TEST_F(DeviceTest, InitProgressIsAFractionAndOnlyTheAppliedImageFinishes) {
    int finished = 0;
    const auto listening =
        ProcessorEvents::initFinished().listen([&](const std::monostate&) { ++finished; });
    Device::setInitProgress(1000, 400);
    // 400 of 1000 bytes is a fraction of 0.4.
    EXPECT_DOUBLE_EQ(DataCenter::initProgress, 0.4);
    Device::setInitProgress(1000, 1000);
    EXPECT_DOUBLE_EQ(DataCenter::initProgress, 1.0);
    // All bytes received is not enough: initFinished fires only from init.
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(notifications, 2);
    Device::init();
    EXPECT_EQ(finished, 1);
    EXPECT_TRUE(DataCenter::initialized);
}

TEST_F(DeviceTest, LinkEventsDriveTheLinkState) {
    auto& events = ProcessorEvents::link();
    events.add(ProcessorEvents::Link::opened);
    EXPECT_TRUE(DataCenter::connected);
    EXPECT_FALSE(DataCenter::initialized);
    events.add(ProcessorEvents::Link::imageLoaded);
    EXPECT_TRUE(DataCenter::initialized);
    EXPECT_TRUE(DataCenter::connected);
    events.add(ProcessorEvents::Link::closed);
    EXPECT_FALSE(DataCenter::connected);
    EXPECT_FALSE(DataCenter::initialized);
    // opened sets connected, imageLoaded sets initialized, and closed clears both. Each notifies
    // once, and none sends anything.
    EXPECT_EQ(notifications, 3);
    EXPECT_TRUE(link.frames.empty());
}

TEST_F(DeviceTest, IndicationsReadySendsTheGreeting) {
    ProcessorEvents::link().add(ProcessorEvents::Link::ready);
    ASSERT_EQ(link.frames.size(), 1U);
    // ready sends a single 12-byte frame, checked by size and two header bytes.
    EXPECT_EQ(link.frames[0].size(), 12U);
    EXPECT_EQ(link.frames[0][1], 0xF7);
    EXPECT_EQ(link.frames[0][3], 0x11);
}

TEST_F(DeviceTest, ReserveSwitchesFollowTheProcessorsCaptions) {
    DataCenter::reserveButtons = {"Bass", "", "Loud"};
    EXPECT_EQ(device.reserveButtonName(0), "Bass");
    // An empty caption gives no name and a disabled switch.
    EXPECT_EQ(device.reserveButtonName(1), std::nullopt);
    EXPECT_FALSE(device.reserveButtonEnabled(1));
    EXPECT_TRUE(device.reserveButtonEnabled(2));
    Device::setReserveButtonChecked(2, true);
    EXPECT_TRUE(device.reserveButtonChecked(2));
    EXPECT_EQ(notifications, 1);
    // Checking a switch is stored and notified, but sends nothing.
    EXPECT_TRUE(link.frames.empty());
}

TEST_F(DeviceTest, BluetoothSlaveIsStoredAndSent) {
    device.setBluetoothSlave(true);
    EXPECT_TRUE(DataCenter::bluetoothSlave);
    EXPECT_EQ(notifications, 1);
    ASSERT_EQ(link.frames.size(), 1U);
    EXPECT_EQ(link.frames[0], hex("EE F5 01 01 01"));
}

TEST_F(DeviceTest, WithoutActivationThereIsNoDateAndNoExpiry) {
    DataCenter::activationTime.reset();
    // With no activation, the date is a zero placeholder and the device never expires.
    EXPECT_EQ(device.activationDate(), "0000-00-00");
    EXPECT_FALSE(device.expiredAt({2099, 1, 1}));
}

TEST_F(DeviceTest, WarrantyEndsEighteenMonthsAfterActivationAcrossYearBoundaries) {
    struct Case {
        LocalDateTime activation;
        LocalDateTime now;
        bool expired;
    };
    // Each pair shows the last moment that is still covered and the first that is expired,
    // eighteen months after activation. A day 31 landing in a 28-day month rolls three days on
    // into the next month.
    for (const auto& c : std::vector<Case>{
             {{2023, 6, 15}, {2024, 12, 15, 0, 0, 0}, false},  // June 2023 ends December 2024
             {{2023, 6, 15}, {2024, 12, 15, 0, 0, 1}, true},
             {{2023, 7, 15}, {2025, 1, 14, 23, 59, 59}, false},  // July 2023 ends January 2025
             {{2023, 7, 15}, {2025, 1, 16}, true},
             {{2023, 8, 31}, {2025, 3, 2, 12}, false},  // 31 February rolls into March
             {{2023, 8, 31}, {2025, 3, 3, 12}, true},
         }) {
        DataCenter::activationTime = c.activation;
        EXPECT_EQ(device.expiredAt(c.now), c.expired)
            << c.activation.year << "-" << c.activation.month << " at " << c.now.year << "-"
            << c.now.month << "-" << c.now.day;
    }
    DataCenter::activationTime = LocalDateTime{2024, 3, 7, 10, 0, 0};
    // The activation date prints as year, month and day, with month and day padded to two digits.
    EXPECT_EQ(device.activationDate(), "2024-03-07");
}

// Each controller hears of the replaced settings by itself, in the order the controllers came
// into being; every one of them notifies once.
TEST(DeviceRefresh, NotifiesEveryControllerOnce) {
    std::vector<std::string> order;
    std::vector<Subscription> subscriptions;
    auto record = [&](Notifier& notifier, std::string name) {
        // name is captured by value because the parameter ends when record returns, while order is
        // shared by reference.
        subscriptions.push_back(notifier.listen([&order, name] { order.push_back(name); }));
    };
    record(Surround::instance(), "Surround");
    record(DBass::instance(), "DBass");
    record(Noise::instance(), "Noise");
    record(CrossOver::instance(), "CrossOver");
    record(Equalizer::instance(), "Equalizer");
    record(Mix::instance(), "Mix");
    record(Phase::instance(), "Phase");
    record(Bass::instance(), "Bass");
    record(Mute::instance(), "Mute");
    record(Delay::instance(), "Delay");
    record(Volume::instance(), "Volume");
    record(Effect::instance(), "Effect");
    record(Source::instance(), "Source");
    record(Device::instance(), "Device");

    ProcessorEvents::link().add(ProcessorEvents::Link::imageLoaded);

    EXPECT_TRUE(DataCenter::initialized);
    // Sorting drops the order, so the check is that each of the fourteen controllers notified
    // exactly once.
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<std::string>{"Bass", "CrossOver", "DBass", "Delay", "Device",
                                               "Effect", "Equalizer", "Mix", "Mute", "Noise",
                                               "Phase", "Source", "Surround", "Volume"}));
}

}  // namespace
