/*
 * Exercises RadioPlugin alone against the fake processor on the private bus, through the two paths
 * the application uses: invokeMethod with a method name and an argument map, and an event sink
 * that receives maps. The fixture records every event in arrival order and waits for a matching
 * one by spinning the event loop. It fails any test in which an event is delivered while
 * invokeMethod is still running. The fake's control calls let a test read the raw writes, send
 * indications, refuse a write or drop the link, and the tests compare those with the reported
 * events.
 */
#include "link/radio_plugin.h"

#include <algorithm>
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDebug>
#include <QTest>

#include "link/ble_ids.h"
#include "radio/fake_processor.h"

namespace {

constexpr int timeoutMs = 5000;
// Expected in the discovered service list beside bleIds::service.
const QString informationService = QStringLiteral("0000180a-0000-1000-8000-00805f9b34fb");

using Match = std::function<bool(const QVariantMap&)>;

Match ofType(const QString& type) {
    return [type](const QVariantMap& event) { return event.value("type") == type; };
}

// Matches only a ConnectionState event for this device in this state, so another device's state or
// another kind of event never counts.
Match connectionState(const QString& deviceId, const QString& state) {
    return [deviceId, state](const QVariantMap& event) {
        return event.value("type") == "ConnectionState" && event.value("deviceId") == deviceId &&
               event.value("state") == state;
    };
}

// Bytes across the whole range, so that a sign or truncation slip shows.
QByteArray testFrame(int size) {
    QByteArray frame;
    for (int i = 0; i < size; ++i) {
        // Byte i is (0xA5 + 37 * i) mod 256: 0xA5, 0xCA, 0xEF, then 0x14 after wrapping, so high
        // and low byte values mix from the start.
        frame.append(static_cast<char>((0xA5 + 37 * i) & 0xFF));
    }
    return frame;
}

class RadioPluginTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Events have to come later through the event loop; one delivered from inside invokeMethod
        // fails the test at that point.
        _plugin.setEventSink([this](const QVariantMap& event) {
            EXPECT_FALSE(_invoking) << "an event arrived inside invokeMethod";
            _events.append(event);
        });
    }

    QVariant invoke(const QString& method, const QVariantMap& arguments = {}) {
        // _invoking is true only for the duration of the call, which is what the sink checks.
        _invoking = true;
        const QVariant result = _plugin.invokeMethod(method, arguments);
        _invoking = false;
        return result;
    }

    // Returns the first matching event in arrival order, even if later ones also match.
    std::optional<QVariantMap> find(const Match& matches) const {
        for (const QVariantMap& event : _events) {
            if (matches(event)) {
                return event;
            }
        }
        return std::nullopt;
    }

    std::optional<QVariantMap> waitFor(const Match& matches) {
        std::optional<QVariantMap> found;
        // qWaitFor spins the event loop and reruns find over all recorded events until one matches
        // or timeoutMs passes; on a timeout the result is empty.
        const bool arrived = QTest::qWaitFor(
            [&] {
                found = find(matches);
                return found.has_value();
            },
            timeoutMs);
        return arrived ? found : std::nullopt;
    }

    qsizetype count(const Match& matches) const {
        return std::count_if(_events.cbegin(), _events.cend(), matches);
    }

    // Every recorded event as QDebug prints it, used as the failure message of the assertions.
    QString eventsText() const {
        QString text;
        QDebug(&text) << _events;
        return text;
    }

    // Scans until the processor is listed; the scan result, or nothing.
    std::optional<QVariantMap> scanForProcessor() {
        invoke("startScan");
        const auto found = waitFor([](const QVariantMap& event) {
            return event.value("type") == "ScanResult" &&
                   event.value("name") == FakeProcessor::name;
        });
        // The scan is stopped whether or not the processor was found.
        invoke("stopScan");
        return found;
    }

    QString findProcessor() {
        const auto found = scanForProcessor();
        // An empty id when nothing was found, which makes the connect that follows fail its wait.
        return found ? found->value("deviceId").toString() : QString();
    }

    bool connectTo(const QString& deviceId) {
        invoke("connect", {{"deviceId", deviceId}});
        return waitFor(connectionState(deviceId, "connected")).has_value();
    }

    RadioPlugin _plugin;
    FakeProcessor _processor;
    QList<QVariantMap> _events;
    bool _invoking = false;
};

TEST_F(RadioPluginTest, CarriesAWholeConversationWithTheProcessor) {
    EXPECT_TRUE(invoke("isAvailable").toBool());

    const auto scanned = scanForProcessor();
    ASSERT_TRUE(scanned) << eventsText().toStdString();
    const QString deviceId = scanned->value("deviceId").toString();
    EXPECT_EQ(deviceId, FakeProcessor::address);
    EXPECT_EQ(scanned->value("manufacturerData").toByteArray(), FakeProcessor::manufacturerData);
    // rssi must be a plain int, and negative.
    EXPECT_EQ(scanned->value("rssi").typeId(), QMetaType::Int);
    EXPECT_LT(scanned->value("rssi").toInt(), 0);

    ASSERT_TRUE(connectTo(deviceId)) << eventsText().toStdString();

    invoke("discoverServices", {{"deviceId", deviceId}});
    const auto discovered = waitFor(
        [](const QVariantMap& event) { return event.value("ServiceState") == "discovered"; });
    ASSERT_TRUE(discovered) << eventsText().toStdString();
    EXPECT_EQ(discovered->value("deviceId"), deviceId);
    const QStringList services = discovered->value("services").toStringList();
    // Exactly two services: bleIds::service and the information service.
    EXPECT_EQ(services.size(), 2) << services.join(' ').toStdString();
    EXPECT_TRUE(services.contains(bleIds::service));
    EXPECT_TRUE(services.contains(informationService));

    // Indications on the indicate characteristic are switched on before any write, and the
    // Notifiable event must report ready.
    invoke("setNotifiable", {{"deviceId", deviceId},
                             {"service", bleIds::service},
                             {"characteristic", bleIds::indicateCharacteristic},
                             {"bleInputProperty", "indication"}});
    const auto notifiable = waitFor(ofType("Notifiable"));
    ASSERT_TRUE(notifiable) << eventsText().toStdString();
    EXPECT_EQ(notifiable->value("characteristic"), bleIds::indicateCharacteristic);
    EXPECT_EQ(notifiable->value("state"), "ready");

    const QByteArray frame = testFrame(47);
    // The 47 bytes go as three writes of 20, 20 and 7 bytes, and the fake must record them as
    // separate writes in this order.
    const QList<QByteArray> pieces = {frame.mid(0, 20), frame.mid(20, 20), frame.mid(40)};
    for (const QByteArray& piece : pieces) {
        EXPECT_TRUE(invoke("writeValue", {{"deviceId", deviceId},
                                          {"service", bleIds::service},
                                          {"characteristic", bleIds::writeCharacteristic},
                                          {"value", piece},
                                          {"bleOutputProperty", "withoutResponse"}})
                        .toBool());
    }
    const QStringList expectedWrites = {pieces[0].toHex(), pieces[1].toHex(), pieces[2].toHex()};
    EXPECT_TRUE(QTest::qWaitFor([&] { return _processor.writtenHex() == expectedWrites; }))
        << _processor.writtenHex().join(' ').toStdString();

    const QByteArray indication = QByteArray::fromHex("efff0100a55a7f80");
    ASSERT_TRUE(_processor.indicate(indication));
    const auto received =
        waitFor([](const QVariantMap& event) { return event.contains("characteristicValue"); });
    ASSERT_TRUE(received) << eventsText().toStdString();
    EXPECT_EQ(received->value("deviceId"), deviceId);
    const QVariantMap value = received->value("characteristicValue").toMap();
    EXPECT_EQ(value.value("characteristic"), bleIds::indicateCharacteristic);
    // The value is reported as a list of ints, so 0xFF arrives as 255 and 0x80 as 128 rather than
    // as the negatives a signed char conversion would give.
    EXPECT_EQ(value.value("value").toList(),
              QVariantList({0xEF, 0xFF, 0x01, 0x00, 0xA5, 0x5A, 0x7F, 0x80}));

    ASSERT_TRUE(_processor.dropConnection());
    ASSERT_TRUE(waitFor(connectionState(deviceId, "disconnected"))) << eventsText().toStdString();
    // One more pass of the event loop lets a duplicate disconnect report arrive. Only the
    // connected and the disconnected reports may exist, and a write after the drop returns false.
    QCoreApplication::processEvents();
    EXPECT_EQ(count(ofType("ConnectionState")), 2) << eventsText().toStdString();
    EXPECT_FALSE(invoke("writeValue", {{"deviceId", deviceId},
                                       {"service", bleIds::service},
                                       {"characteristic", bleIds::writeCharacteristic},
                                       {"value", frame.left(20)},
                                       {"bleOutputProperty", "withoutResponse"}})
                     .toBool());
}

TEST_F(RadioPluginTest, DisconnectClosesTheLinkAndReportsIt) {
    const QString deviceId = findProcessor();
    ASSERT_TRUE(connectTo(deviceId)) << eventsText().toStdString();
    ASSERT_TRUE(_processor.isConnected());

    invoke("disconnect", {{"deviceId", deviceId}});

    ASSERT_TRUE(waitFor(connectionState(deviceId, "disconnected"))) << eventsText().toStdString();
    EXPECT_FALSE(_processor.isConnected());
}

TEST_F(RadioPluginTest, AConnectionThatCannotBeMadeEndsDisconnectedOnce) {
    // An address the fake does not serve.
    const QString stranger = QStringLiteral("12:34:56:78:9A:BC");

    invoke("connect", {{"deviceId", stranger}});

    ASSERT_TRUE(waitFor(connectionState(stranger, "disconnected"))) << eventsText().toStdString();
    // The event loop runs once more so that a late second report would be counted; the failed
    // connect must end with a single disconnected event and nothing else.
    QCoreApplication::processEvents();
    EXPECT_EQ(_events.size(), 1) << eventsText().toStdString();
}

// A write the radio refuses is reported on its own; the link and the writes after it go on.
TEST_F(RadioPluginTest, ARefusedWriteIsReportedAndTheLinkStays) {
    const QString deviceId = findProcessor();
    ASSERT_TRUE(connectTo(deviceId)) << eventsText().toStdString();
    invoke("discoverServices", {{"deviceId", deviceId}});
    ASSERT_TRUE(waitFor(
        [](const QVariantMap& event) { return event.value("ServiceState") == "discovered"; }));
    invoke("setNotifiable", {{"deviceId", deviceId},
                             {"service", bleIds::service},
                             {"characteristic", bleIds::indicateCharacteristic},
                             {"bleInputProperty", "indication"}});
    ASSERT_TRUE(waitFor(ofType("Notifiable"))) << eventsText().toStdString();

    // Writes recorded before this point are left out of the comparison below by skipping that many
    // entries.
    const auto before = _processor.writtenHex().size();
    ASSERT_TRUE(_processor.refuseWrite(2));
    // The 60 bytes go as three writes at offsets 0, 20 and 40, so the second one is refused and
    // the fake records only the first and the third.
    const QByteArray frame = testFrame(60);
    for (int at = 0; at < frame.size(); at += 20) {
        invoke("writeValue", {{"deviceId", deviceId},
                              {"service", bleIds::service},
                              {"characteristic", bleIds::writeCharacteristic},
                              {"value", frame.mid(at, 20)},
                              {"bleOutputProperty", "withoutResponse"}});
    }
    // The refused write is reported as a WriteFailed event carrying this device's id.
    const auto failed = waitFor(ofType("WriteFailed"));
    ASSERT_TRUE(failed) << eventsText().toStdString();
    EXPECT_EQ(failed->value("deviceId"), deviceId);
    const QStringList expected = {frame.mid(0, 20).toHex(), frame.mid(40, 20).toHex()};
    EXPECT_TRUE(QTest::qWaitFor([&] { return _processor.writtenHex().mid(before) == expected; }))
        << _processor.writtenHex().join(' ').toStdString();
    // A short wait gives a late disconnect the chance to be reported; none may be, and the fake
    // must still be connected.
    QTest::qWait(100);
    EXPECT_EQ(count(connectionState(deviceId, "disconnected")), 0) << eventsText().toStdString();
    EXPECT_TRUE(_processor.isConnected());
}

}  // namespace
