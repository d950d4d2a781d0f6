/*
 * Checks that BluetoothLE turns the plugin's event maps into typed callbacks and keeps one bad
 * event from blocking later ones. It also checks that scan results reach only listeners still
 * subscribed, and that commands go out with the expected argument maps. The fixture installs a
 * RecordingPlugin driven by a ManualScheduler and registers one handler of each kind. Each handler
 * appends one formatted line to `calls`, so a single list comparison checks both the content and
 * the order of the callbacks.
 */
#include "link/bluetooth_le.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QVariantList>

#include "core/base/console_capture.h"
#include "link/ble_ids.h"
#include "support/recording_plugin.h"

namespace {

class BluetoothLETest : public ::testing::Test {
protected:
    BluetoothLETest() {
        // installPlugin takes the address of a member, so the destructor clears it before that
        // member is destroyed.
        BluetoothLE::installPlugin(&plugin);
        BluetoothLE::setConnectionHandler(
            [this](const QString& id, BlueConnectionState::Value state) {
                calls.push_back("connection " + id + " " + BlueConnectionState::text(state));
            });
        BluetoothLE::setServiceHandler([this](const QString& id, const QString& service) {
            calls.push_back("service " + id + " " + service);
        });
        BluetoothLE::setValueHandler([this](const QString& id, const QString& c,
                                            const Bytes& value) {
            // Bytes are shown as lowercase hex, so a value of {239, 246} is logged as "eff6".
            calls.push_back("value " + id + " " + c + " " + QString::fromStdString(toHex(value)));
        });
        BluetoothLE::setNotifiableHandler([this](const QString& c, bool ready) {
            calls.push_back("notifiable " + c + (ready ? " ready" : " not ready"));
        });
    }
    // Passing nullptr here means the next fixture starts without a plugin address left behind.
    ~BluetoothLETest() override { BluetoothLE::installPlugin(nullptr); }

    ManualScheduler clock;
    // The plugin is built from `clock`, which works only because `clock` is declared first and
    // members are initialised in declaration order.
    RecordingPlugin plugin{clock};
    ConsoleCapture console;
    QStringList calls;
};

// Events are recognised either by "type" or by a "ServiceState" or "characteristicValue" key. A
// services list can be a QStringList or a QVariantList, with one callback per entry. The "idle"
// state and the unknown "Something" type produce nothing. A value nested in a discovered service
// event is not reported, because no "value X c 01" line is expected.
TEST_F(BluetoothLETest, EventMapsBecomeTypedCallbacks) {
    const QString characteristic = QStringLiteral("c");
    plugin.deliver({{"type", "ConnectionState"}, {"deviceId", "X"}, {"state", "connected"}});
    plugin.deliver(
        {{"ServiceState", "discovered"}, {"deviceId", "X"}, {"services", QStringList{"a", "b"}}});
    plugin.deliver({{"ServiceState", "idle"}, {"deviceId", "X"}});
    plugin.deliver({{"ServiceState", "discovered"},
                    {"deviceId", "X"},
                    {"services", QVariantList{"s"}},
                    {"characteristicValue",
                     QVariantMap{{"characteristic", "c"}, {"value", QVariantList{1}}}}});
    plugin.deliver({{"characteristicValue", QVariantMap{{"characteristic", characteristic},
                                                        {"value", QVariantList{239, 246}}}},
                    {"deviceId", "X"}});
    plugin.deliver({{"type", "Notifiable"}, {"characteristic", "c"}, {"state", "ready"}});
    plugin.deliver({{"type", "Notifiable"}, {"characteristic", "c"}, {"state", "off"}});
    plugin.deliver({{"type", "Something"}});
    EXPECT_EQ(calls,
              (QStringList{"connection X connected", "service X a", "service X b", "service X s",
                           "value X c eff6", "notifiable c ready", "notifiable c not ready"}));
}

// When called directly, _handleMessage throws on an unknown state, on services given as one
// string, and on a byte of 256, which is outside 0–255.
TEST_F(BluetoothLETest, ABadEventFailsAloneAndLaterEventsStillArrive) {
    EXPECT_THROW(BluetoothLE::instance()._handleMessage(
                     {{"type", "ConnectionState"}, {"deviceId", "X"}, {"state", "pairing"}}),
                 std::invalid_argument);
    EXPECT_THROW(BluetoothLE::instance()._handleMessage(
                     {{"ServiceState", "discovered"}, {"deviceId", "X"}, {"services", "ae00"}}),
                 std::invalid_argument);
    EXPECT_THROW(BluetoothLE::instance()._handleMessage(
                     {{"characteristicValue",
                       QVariantMap{{"characteristic", "c"}, {"value", QVariantList{256}}}},
                      {"deviceId", "X"}}),
                 std::invalid_argument);
    // Through the plugin's channel the failure stays inside the bridge.
    plugin.deliver({{"type", "ConnectionState"}, {"deviceId", 7}, {"state", "connected"}});
    // Only this event reaches a handler; the one with a numeric deviceId is just logged as failed.
    plugin.deliver({{"type", "ConnectionState"}, {"deviceId", "X"}, {"state", "disconnected"}});
    EXPECT_EQ(calls, QStringList{"connection X disconnected"});
    EXPECT_TRUE(console.contains("_handleMessage failed"));
}

// The first delivery is counted. The one with a non-numeric rssi is dropped, and so is the one
// sent after `subscription` is reset, which ends listening.
TEST_F(BluetoothLETest, ScanResultsReachTheListenersWhileTheyListen) {
    QStringList names;
    auto subscription = BluetoothLE::listenScanResults(
        [&](const ScanResult& r) { names.push_back(r.name + "@" + r.deviceId); });
    const QVariantMap event = {{"type", "ScanResult"},
                               {"name", "DSP"},
                               {"deviceId", "A1"},
                               {"manufacturerData", QByteArray("\x01\x02")},
                               {"rssi", -60}};
    plugin.deliver(event);
    auto badRssi = event;
    badRssi["rssi"] = "strong";
    plugin.deliver(badRssi);
    subscription.reset();
    plugin.deliver(event);
    EXPECT_EQ(names, QStringList{"DSP@A1"});
    EXPECT_TRUE(console.contains("ScanResult DSP"));
}

// With no answer recorded, isAvailable is false. `answers` sets what each plugin command returns,
// and a false writeValue answer is logged as a caught error rather than thrown.
TEST_F(BluetoothLETest, CommandsCarryTheirArgumentMaps) {
    EXPECT_FALSE(BluetoothLE::isAvailable());
    plugin.answers["isAvailable"] = true;
    EXPECT_TRUE(BluetoothLE::isAvailable());

    BluetoothLE::setNotifiable("X");
    BluetoothLE::writeValue("X", {0xEE, 0x01});
    plugin.answers["writeValue"] = false;
    BluetoothLE::writeValue("X", {0xEE});
    // setNotifiable targets the indicate characteristic by indication, while writeValue targets
    // the write characteristic without response and carries the bytes as a QByteArray.
    const auto notifiable = plugin.callsTo("setNotifiable").at(0).arguments;
    EXPECT_EQ(notifiable, (QVariantMap{{"deviceId", "X"},
                                       {"service", bleIds::service},
                                       {"characteristic", bleIds::indicateCharacteristic},
                                       {"bleInputProperty", "indication"}}));
    const auto write = plugin.callsTo("writeValue").at(0).arguments;
    EXPECT_EQ(write, (QVariantMap{{"deviceId", "X"},
                                  {"service", bleIds::service},
                                  {"characteristic", bleIds::writeCharacteristic},
                                  {"value", QByteArray::fromHex("ee01")},
                                  {"bleOutputProperty", "withoutResponse"}}));
    EXPECT_TRUE(console.contains("writeValue catchError"));
    EXPECT_TRUE(console.contains("setNotifiable invokeMethod success"));
}

}  // namespace
