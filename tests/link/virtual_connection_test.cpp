/*
 * Drives the application's whole link against the fixture's virtual processor: scanning,
 * connecting, the password exchange, the downloaded image, edits, saves, an import and a factory
 * reset. Each step queues work and then advances the manual clock. Only after that are the store
 * in DataCenter, the console lines and the processor's own state compared. Most tests begin with
 * connectAndAuthenticate, so the store holds a full image before anything is changed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/base/console_capture.h"
#include "core/base/manual_scheduler.h"
#include "core/files/config7.h"
#include "core/models/cross_over.h"
#include "core/models/d_bass.h"
#include "core/models/device.h"
#include "core/models/effect.h"
#include "core/models/equalizer.h"
#include "core/models/mix.h"
#include "core/models/surround.h"
#include "core/protocol/message/authenticate_message.h"
#include "core/protocol/message/reset_message.h"
#include "core/protocol/message/save_message.h"
#include "core/protocol/message2/import_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "link/bluetooth_le_communicator.h"
#include "link/virtual_plugin.h"
#include "support/store_filler.h"
#include "support/virtual_connection_fixture.h"

namespace {

TEST_F(VirtualConnectionTest, AWholeConnectionFromScanToTheSurroundBassBlock) {
    std::vector<std::string> found;
    link.startScan([&](const ScanResult& r) { found.push_back(r.name.toStdString()); });
    clock.advance(650);
    // Scanning is stopped on the communicator and on the radio before the extra second passes, so
    // the three names counted are all that arrived.
    link.stopListen();
    BluetoothLE::stopScan();
    clock.advance(1000);
    EXPECT_EQ(found.size(), 3U);
    EXPECT_EQ(found.at(0), "KESTOVAR DSP-16 Demo");

    // Connecting alone already marks the store connected, while authentication is still pending,
    // as the processor's password request shows.
    link.connect(plugin.deviceId());
    clock.advance(200);
    EXPECT_TRUE(DataCenter::connected);
    EXPECT_TRUE(console.contains("_handleServiceDiscovery " + plugin.deviceId().toStdString() +
                                 ", 0000180a-0000-1000-8000-00805f9b34fb"));
    ASSERT_TRUE(contains("authenticate password needed"));  // the processor asks for its password

    const auto today = LocalDateTime::now();
    const auto greeting =
        std::find_if(console.lines().begin(), console.lines().end(),
                     [](const std::string& l) { return l.rfind("SENDING: eef708", 0) == 0; });
    ASSERT_NE(greeting, console.lines().end());
    // The greeting carries "11" followed by the year as four hex digits and the month and day as
    // two each, ten characters in all; month 12 and day 31, for example, become 0c and 1f.
    char date[16];
    std::snprintf(date, sizeof date, "11%04x%02x%02x", today.year, today.month, today.day);
    // "SENDING: " plus "eef708" is fifteen characters, so substr(15, 10) takes exactly the
    // ten-character date field that follows the prefix.
    EXPECT_EQ(greeting->substr(15, 10), date);

    // The password 111111 is refused, and the refusal also clears DataCenter::connected.
    MessageCenter::sendMessage(AuthenticateMessage(111111));
    clock.advance(500);
    EXPECT_TRUE(contains("authenticate password wrong"));
    EXPECT_FALSE(DataCenter::connected);

    events.clear();
    connectAndAuthenticate(123456);
    EXPECT_TRUE(contains("authenticate accepted"));
    EXPECT_EQ(DataCenter::modelName, "VDSP-16");
    EXPECT_EQ(DataCenter::protocolVersion, 3);
    EXPECT_EQ(DataCenter::reserveButtons[1], "Night Mode");
    // Progress is exactly 1.0 once connectAndAuthenticate returns, so the whole image was
    // downloaded within that call.
    EXPECT_DOUBLE_EQ(DataCenter::initProgress, 1.0);
    // The download finishes once the image is applied, not when its last byte arrives.
    EXPECT_TRUE(contains("init-finished, initialized yes"));
    EXPECT_FALSE(contains("init-finished, initialized no"));
    EXPECT_TRUE(DataCenter::initialized);
    EXPECT_EQ(DataCenter::outputNames[0], "Tweeter L");
    EXPECT_EQ(DataCenter::activeMode.crossOvers[0], (CrossOverModel{3500, -24, 20000, 0}));
    // Mode 1's panoramic block in the store equals the processor's and has the bass enhancement
    // on, which shows the surround and bass block arrived as well as the image.
    EXPECT_EQ(DataCenter::modes[1].panoramic, processor().state().modes[1].panoramic);
    EXPECT_EQ(DataCenter::modes[1].panoramic.dBass.isOn, 1);
}

TEST_F(VirtualConnectionTest, EditsReachTheProcessorAndAReconnectShowsThem) {
    connectAndAuthenticate(123456);
    ASSERT_TRUE(DataCenter::initialized);

    // A gain of -4.5 arrives as -450, so the processor holds hundredths; setting the gain also
    // switches band 20 of equalizer 2 on.
    Equalizer::setGain({2}, 20, -4.5);
    CrossOver::setLowSlope({4}, -18);
    // Only the last three arguments are checked: mixRoutes[1][4] ends up as 75.
    Mix::setPercentage(3, 1, 4, 75);
    // The 300 ms let all three edits reach the processor before its state is read.
    clock.advance(300);
    const auto& mode = processor().state().modes[0];
    EXPECT_EQ(mode.equalizers[2][20].gain, -450);
    EXPECT_EQ(mode.equalizers[2][20].enabled, 1);
    EXPECT_EQ(mode.crossOvers[4].lowSlope, -18);
    EXPECT_EQ(mode.mixRoutes[1][4], 75);
    // The processor checks the bands it switched on; the application agrees.
    EXPECT_EQ(processor().lastBandCheckAnswer(), 0);

    // Saving slot 3 locally and by SaveMessage, then switching to it, makes 3 the processor's
    // current mode with the gain copied in; savedModes then has bit 1 << 3, which is 8.
    Effect::saveTo(3);
    MessageCenter::sendMessage(SaveMessage(3));
    Effect::set(3);
    clock.advance(300);
    EXPECT_EQ(processor().state().current, 3);
    EXPECT_EQ(processor().state().modes[3].equalizers[2][20].gain, -450);
    EXPECT_NE(processor().state().savedModes & (1 << 3), 0);

    link.disconnect();
    clock.advance(100);
    // Wiping DataCenter::modes after the disconnect means the values checked below can only come
    // from the image sent on reconnecting.
    DataCenter::modes = {};
    connectAndAuthenticate(123456);
    EXPECT_EQ(DataCenter::modeIndex, 3);
    EXPECT_EQ(DataCenter::activeMode.equalizers[2][20].gain, -450);
    EXPECT_EQ(DataCenter::activeMode.crossOvers[4].lowSlope, -18);
}

// Every named setting of the bass enhancement and the surround lands in the same field of the
// processor's mode: the controllers and the virtual processor number the items alike.
TEST_F(VirtualConnectionTest, EveryPanoramicSettingLandsInItsOwnFieldOfTheProcessor) {
    connectAndAuthenticate(123456);
    ASSERT_TRUE(DataCenter::initialized);
    // Each case pairs a named setter call with a reader of one processor field and the value that
    // field must hold.
    struct Case {
        std::string name;
        std::function<void()> set;
        std::function<int(const PanoramicModel&)> read;
        int expected;
    };
    std::vector<Case> cases = {
        {"bass on", [] { DBass::turn(true); }, [](auto& p) { return p.dBass.isOn; }, 1},
        {"bass ch1", [] { DBass::setCh1(4); }, [](auto& p) { return p.dBass.ch1; }, 4},
        {"bass ch2", [] { DBass::setCh2(5); }, [](auto& p) { return p.dBass.ch2; }, 5},
        {"center", [] { DBass::setCenter(321); }, [](auto& p) { return p.dBass.center; }, 321},
        {"bass strength", [] { DBass::setStrength(7); }, [](auto& p) { return p.dBass.strength; },
         7},
        {"limit", [] { DBass::setLimit(-6); }, [](auto& p) { return p.dBass.limit; }, -6},
        {"lp", [] { DBass::setLp(120); }, [](auto& p) { return p.dBass.lp; }, 12},
        {"hp", [] { DBass::setHp(90); }, [](auto& p) { return p.dBass.hp; }, 9},
        {"harm", [] { DBass::setHarm(3); }, [](auto& p) { return p.dBass.harm; }, 3},
        {"bass mode", [] { DBass::setMode(1); }, [](auto& p) { return p.dBass.mode; }, 1},
        {"harmMode", [] { DBass::setHarmMode(1); }, [](auto& p) { return p.dBass.harmMode; }, 1},
        {"surround on", [] { Surround::turn(true); }, [](auto& p) { return p.surround.isOn; }, 1},
        {"centerOutput", [] { Surround::setCenterOutput(1); },
         [](auto& p) { return p.surround.centerOutput; }, 1},
        {"surroundOutput", [] { Surround::setSurroundOutput(1); },
         [](auto& p) { return p.surround.surroundOutput; }, 1},
        {"effect", [] { Surround::setEffect(6); }, [](auto& p) { return p.surround.effect; }, 6},
        {"surround strength", [] { Surround::setStrength(8); },
         [](auto& p) { return p.surround.strength; }, 8},
        {"gain", [] { Surround::setGain(9); }, [](auto& p) { return p.surround.gain; }, 9},
        {"surround mode", [] { Surround::setMode(1); }, [](auto& p) { return p.surround.mode; }, 1},
    };
    // One case per output for the surround channel, with values n % 5 cycling 1, 2, 3, 4, 0;
    // output 7, for example, expects 2.
    for (int n = 1; n <= outputCount; ++n) {
        cases.push_back({"ch" + std::to_string(n), [n] { Surround::setCh(n, n % 5); },
                         [n](auto& p) { return p.surround.channel(n); }, n % 5});
    }
    // Each case gets 100 ms before its field is read. A setter that also touched some other field
    // is caught by the whole-block comparison after the loop.
    for (const auto& c : cases) {
        c.set();
        clock.advance(100);
        EXPECT_EQ(c.read(processor().state().currentMode().panoramic), c.expected) << c.name;
    }
    EXPECT_EQ(processor().state().currentMode().panoramic, DataCenter::activeMode.panoramic);
}

TEST_F(VirtualConnectionTest, AnImportReplacesTheProcessorsModesAndNames) {
    connectAndAuthenticate(123456);
    StoreFiller(5).fill();
    const auto file = Config7::encode();
    // The filled store is encoded and loaded back before the import, and that load must succeed.
    ASSERT_TRUE(Config7::load(file));

    int acknowledged = 0;
    // Each acknowledgement sends the next slice, so the import runs as a chain started by slice 0.
    // Once the count reaches sliceCount nothing more is sent, so eight acknowledgements means
    // eight slices went across.
    const auto listening = ProcessorEvents::importAcknowledged().listen([&](int) {
        ++acknowledged;
        if (acknowledged < ImportMessage::sliceCount) {
            MessageCenter::sendMessage(ImportMessage(acknowledged));
        }
    });
    MessageCenter::sendMessage(ImportMessage(0));
    clock.advance(10000);

    EXPECT_EQ(acknowledged, 8);
    EXPECT_EQ(processor().importedSlices(), 8);
    for (int slot = 0; slot < modeCount; ++slot) {
        auto expected = DataCenter::modes[slot];
        // The expected copy clears disabled on every high-level input, because the processor holds
        // 0 there after the import.
        for (auto& input : expected.highLevelInputs)
            input.disabled = 0;
        EXPECT_EQ(processor().state().modes[slot], expected) << slot;
    }
    EXPECT_EQ(processor().state().outputNames, DataCenter::outputNames);
    EXPECT_EQ(processor().state().source, DataCenter::source);
}

TEST_F(VirtualConnectionTest, ThePasswordNeverAppearsOnTheConsole) {
    // One login with a wrong password and one with the right one. Afterwards no console line may
    // contain either password or either of the two hex strings listed.
    connectAndAuthenticate(654321);
    connectAndAuthenticate(123456);
    ASSERT_TRUE(DataCenter::initialized);
    for (const auto& line : console.lines()) {
        for (const auto* secret : {"123456", "654321", "01e240", "09fbf1"}) {
            EXPECT_EQ(line.find(secret), std::string::npos) << line;
        }
    }
}

TEST_F(VirtualConnectionTest, AFactoryResetIsFollowedByANewImage) {
    connectAndAuthenticate(123456);
    MessageCenter::sendMessage(ResetMessage());
    clock.advance(5000);
    // After the reset and five seconds, the store's mode 0 is a default ModeModel while the output
    // names are filled again: the image sent after the reset has arrived.
    EXPECT_EQ(DataCenter::modes[0], ModeModel());
    EXPECT_EQ(DataCenter::outputNames[0], "Tweeter L");
}

}  // namespace
