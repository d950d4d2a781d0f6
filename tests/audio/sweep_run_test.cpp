// Every output measured in turn against the virtual processor, on the real audio path and the
// real clock: each output plays alone on the processor while its sweep plays, and the mutes and
// solos are as the user had them after the run, after a cancel and after a dropped link.
#include "audio/sweep_run.h"

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QTimer>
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
#include "support/private_pulse_audio.h"

namespace {

// Spins the event loop until `done` holds, or `ms` pass.
bool waitFor(const std::function<bool()>& done, int ms) {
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

class SweepRunTest : public ::testing::Test {
protected:
    SweepRunTest() {
        Scheduler::install(&scheduler);
        BluetoothLE::installPlugin(&plugin);
        Device::instance();
        link.connect(plugin.deviceId());
        waitFor([] { return false; }, 300);
        MessageCenter::sendMessage(AuthenticateMessage(123456));
        EXPECT_TRUE(waitFor([] { return DataCenter::initialized; }, 20000));
        // The user's marks: 4 muted, 6 soloed.
        Mute::set(4, true);
        Mute::setSolo(6, true);
        waitFor([] { return false; }, 500);
        before = processor().state().mutes;
        solos = DataCenter::solos;
        plan.seconds = 0.3;
        QObject::connect(&run, &SweepRun::measured, [this](int channel, const Impulse&) {
            measured.push_back(channel);
            // Each output alone on the processor while its sweep played.
            for (int other = 0; other < outputCount; ++other) {
                EXPECT_EQ(processor().state().mutes[static_cast<std::size_t>(other)],
                          other == channel ? 0 : 1)
                    << "output " << other << " while " << channel << " was measured";
            }
        });
        QObject::connect(&run, &SweepRun::finished, [this] { finished = true; });
        QObject::connect(&run, &SweepRun::failed, [this](const QString& reason) { error = reason; });
    }
    ~SweepRunTest() override {
        BluetoothLE::installPlugin(nullptr);
        Scheduler::uninstall(&scheduler);
    }

    VirtualProcessor& processor() { return plugin.processor(); }
    bool start() {
        return run.start(PrivatePulseAudio::output(), PrivatePulseAudio::input(), plan,
                         {0, 9, 4});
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
    SweepRun run{solo};
    SweepTake::Plan plan;
    std::array<int, outputCount> before{};
    std::array<bool, outputCount> solos{};
    std::vector<int> measured;
    bool finished = false;
    QString error;
};

TEST_F(SweepRunTest, EachOutputIsMeasuredAloneAndTheMarksComeBack) {
    ASSERT_TRUE(start());
    EXPECT_FALSE(start());
    ASSERT_TRUE(waitFor([this] { return finished || !error.isEmpty(); }, 30000));
    EXPECT_TRUE(error.isEmpty()) << error.toStdString();
    EXPECT_EQ(measured, (std::vector<int>{0, 9, 4}));
    expectMarksAsBefore();
}

TEST_F(SweepRunTest, ACancelEndsTheRunWithTheMarksAsBefore) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor([this] { return measured.size() == 1; }, 20000));
    run.cancel();
    EXPECT_FALSE(run.running());
    expectMarksAsBefore();
    waitFor([] { return false; }, 2000);
    EXPECT_EQ(measured.size(), 1U);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(error.isEmpty());
}

TEST_F(SweepRunTest, ADroppedLinkEndsTheRunAndTheMarksGoBackWhenItIsBack) {
    ASSERT_TRUE(start());
    ASSERT_TRUE(waitFor([this] { return measured.size() == 1; }, 20000));
    plugin.dropLink();
    ASSERT_TRUE(waitFor([this] { return !error.isEmpty(); }, 2000));
    EXPECT_TRUE(error.contains(QStringLiteral("dropped"))) << error.toStdString();
    EXPECT_FALSE(run.running());
    EXPECT_EQ(DataCenter::mutes, before);
    waitFor([] { return false; }, 500);
    link.connect(plugin.deviceId());
    waitFor([] { return false; }, 500);
    MessageCenter::sendMessage(AuthenticateMessage(123456));
    EXPECT_TRUE(waitFor([this] { return !solo.owed(); }, 20000));
    expectMarksAsBefore();
}

}  // namespace
