// The radio plugin under the application's own link: bridge, communicator and device object.
#include <gtest/gtest.h>

#include <QTest>

#include "core/base/console_capture.h"
#include "core/models/device.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "link/bluetooth_le_communicator.h"
#include "link/qt_scheduler.h"
#include "link/radio_plugin.h"
#include "radio/fake_processor.h"

namespace {

// Upper bound in milliseconds for each wait on the real event loop and the fake radio.
constexpr int timeoutMs = 5000;

TEST(RadioThroughCommunicator, AConnectionReachesTheGreeting) {
    const QtScheduler scheduler;
    const ConsoleCapture console;
    RadioPlugin plugin;
    // The radio plugin is installed before any link call and set back to nullptr at the end,
    // before plugin goes out of scope.
    BluetoothLE::installPlugin(&plugin);
    Device::instance();
    auto& link = BluetoothLECommunicator::instance();
    FakeProcessor fake;

    QString found;
    // Only a result with the fake processor's address is kept; every other scan result is ignored.
    link.startScan([&found](const ScanResult& result) {
        if (result.deviceId == FakeProcessor::address) {
            found = result.deviceId;
        }
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return !found.isEmpty(); }, timeoutMs));
    link.stopListen();
    BluetoothLE::stopScan();

    link.connect(found);
    // The greeting counts as sent once any write the fake recorded starts with this hex prefix.
    const auto greeted = [&fake] {
        const auto written = fake.writtenHex();
        return std::any_of(written.begin(), written.end(), [](const QString& hex) {
            return hex.startsWith(QStringLiteral("eef70811"));
        });
    };
    EXPECT_TRUE(QTest::qWaitFor(greeted, timeoutMs));
    EXPECT_TRUE(DataCenter::connected);

    link.disconnect();
    EXPECT_TRUE(QTest::qWaitFor([] { return !DataCenter::connected; }, timeoutMs));
    BluetoothLE::installPlugin(nullptr);
}

}  // namespace
