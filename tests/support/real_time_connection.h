#pragma once

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
#include <array>
#include <functional>

#include "core/base/console_capture.h"
#include "core/models/device.h"
#include "core/models/mute.h"
#include "core/models/solo_run.h"
#include "core/protocol/message/authenticate_message.h"
#include "core/protocol/message_center.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "link/bluetooth_le_communicator.h"
#include "link/qt_scheduler.h"
#include "link/virtual_plugin.h"

// Spins the event loop until `done` holds, or `ms` pass.
inline bool waitFor(const std::function<bool()>& done, int ms) {
    QEventLoop waiting;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &waiting, [&] {
        if (done()) {
            waiting.quit();
        }
    });
    poll.start(10);
    QTimer::singleShot(ms, &waiting, &QEventLoop::quit);
    waiting.exec();
    return done();
}

// The virtual processor connected on the real clock, for runs that play and record audio while
// they solo outputs over the link. The user's marks: output 4 muted, 6 soloed.
class RealTimeConnectionTest : public ::testing::Test {
protected:
    RealTimeConnectionTest() {
        Scheduler::install(&scheduler);
        BluetoothLE::installPlugin(&plugin);
        Device::instance();
        connectAndAuthenticate();
        EXPECT_TRUE(waitFor([] { return DataCenter::initialized; }, 20000));
        Mute::set(4, true);
        Mute::setSolo(6, true);
        waitFor([] { return false; }, 500);
        before = processor().state().mutes;
        solos = DataCenter::solos;
    }
    ~RealTimeConnectionTest() override {
        BluetoothLE::installPlugin(nullptr);
        Scheduler::uninstall(&scheduler);
    }

    VirtualProcessor& processor() { return plugin.processor(); }

    void connectAndAuthenticate() {
        link.connect(plugin.deviceId());
        waitFor([] { return false; }, 500);
        MessageCenter::sendMessage(AuthenticateMessage(123456));
    }

    // The processor plays `channel` and nothing else.
    void expectPlaysAlone(int channel) {
        for (int other = 0; other < outputCount; ++other) {
            EXPECT_EQ(processor().state().mutes[static_cast<std::size_t>(other)],
                      other == channel ? 0 : 1)
                << "output " << other << " while " << channel << " played";
        }
    }

    // The marks as the user had them, in the store and on the processor.
    void expectMarksAsBefore() {
        EXPECT_TRUE(waitFor([this] { return processor().state().mutes == before; }, 2000));
        EXPECT_EQ(DataCenter::mutes, before);
        EXPECT_EQ(DataCenter::solos, solos);
    }

    QtScheduler scheduler;
    ConsoleCapture console;
    VirtualPlugin plugin;
    BluetoothLECommunicator& link = BluetoothLECommunicator::instance();
    SoloRun solo;
    std::array<int, outputCount> before{};
    std::array<bool, outputCount> solos{};
};
