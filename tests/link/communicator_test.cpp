/*
 * Checks BluetoothLECommunicator over a RecordingPlugin. It covers the stages announced on
 * ProcessorEvents::link, the splitting of frames into 20-byte pieces 10 ms apart, and recovery
 * after a drop or a refused write. It also covers forwarding indications to MessageCenter, keeping
 * password frames out of the console, and re-asking for Bluetooth availability after two seconds.
 * The fixture records each Link event in `connection`, and `pieces()` reads back the size and time
 * of every writeValue call.
 */
#include "link/bluetooth_le_communicator.h"

#include <gtest/gtest.h>

#include <optional>

#include "core/base/console_capture.h"
#include "core/models/device.h"
#include "core/protocol/message/authenticate_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "link/ble_ids.h"
#include "link/bluetooth.h"
#include "link/bluetooth_le.h"
#include "support/recording_plugin.h"

namespace {

using Link = ProcessorEvents::Link;

// Byte i holds i cast to uint8_t, so values wrap after 255.
Bytes frameOf(std::size_t size) {
    Bytes frame(size);
    for (std::size_t i = 0; i < size; ++i) {
        frame[i] = static_cast<std::uint8_t>(i);
    }
    return frame;
}

class CommunicatorTest : public ::testing::Test {
protected:
    CommunicatorTest() {
        BluetoothLE::installPlugin(&plugin);
        // The subscription lives in `_link` for the fixture's whole life, so `connection` keeps
        // filling for the entire test.
        _link = ProcessorEvents::link().listen(
            [this](ProcessorEvents::Link event) { connection.push_back(event); });
    }
    ~CommunicatorTest() override { BluetoothLE::installPlugin(nullptr); }

    // Both steps are needed: the communicator asks for the device, and the plugin then reports it
    // as connected.
    void connect() {
        link.connect("D1");
        plugin.deliver({{"type", "ConnectionState"}, {"deviceId", "D1"}, {"state", "connected"}});
    }

    // Sizes of the pieces written and when, in ms.
    std::vector<std::pair<qsizetype, std::int64_t>> pieces() const {
        std::vector<std::pair<qsizetype, std::int64_t>> result;
        for (const auto& call : plugin.callsTo("writeValue")) {
            // `at` is the scheduler time of the call in ms, so the expected lists below read as
            // (size, time).
            result.emplace_back(call.arguments["value"].toByteArray().size(), call.at);
        }
        return result;
    }

    ManualScheduler clock;
    RecordingPlugin plugin{clock};
    ConsoleCapture console;
    BluetoothLECommunicator& link = BluetoothLECommunicator::instance();
    std::vector<Link> connection;

private:
    Subscription _link;
};

// The foreign service in the list does not prevent exactly one setNotifiable. After the
// disconnect, both ids are cleared and sendData writes nothing.
TEST_F(CommunicatorTest, AConnectionIsAnnouncedStepByStep) {
    connect();
    EXPECT_EQ(connection, std::vector<Link>{Link::opened});
    EXPECT_EQ(Device::processorId(), "D1");
    ASSERT_EQ(plugin.callsTo("discoverServices").size(), 1U);

    plugin.deliver(
        {{"ServiceState", "discovered"},
         {"deviceId", "D1"},
         {"services", QStringList{"0000180a-0000-1000-8000-00805f9b34fb", bleIds::service}}});
    ASSERT_EQ(plugin.callsTo("setNotifiable").size(), 1U);
    plugin.deliver({{"type", "Notifiable"},
                    {"characteristic", bleIds::indicateCharacteristic},
                    {"state", "ready"}});
    EXPECT_EQ(connection, (std::vector<Link>{Link::opened, Link::ready}));

    plugin.deliver({{"type", "ConnectionState"}, {"deviceId", "D1"}, {"state", "disconnected"}});
    EXPECT_EQ(connection, (std::vector<Link>{Link::opened, Link::ready, Link::closed}));
    EXPECT_FALSE(link.deviceId().has_value());
    EXPECT_EQ(Device::processorId(), "");
    link.sendData(frameOf(7));
    EXPECT_TRUE(plugin.callsTo("writeValue").empty());
}

// Tracing the sends: the 7-byte frame goes whole at 0. The 40-byte frame goes as 20+20 at 10 and
// 20. The 67-byte frame goes as 20, 20, 20 and 7 at 30–60. The 3-byte frame, queued at 30, waits
// behind it until 70. No two pieces are ever closer than 10 ms, even across frames.
TEST_F(CommunicatorTest, FramesGoOutInPiecesOfTwentyBytesTenMillisecondsApart) {
    connect();
    link.sendData(frameOf(7));
    clock.advance(10);
    link.sendData(frameOf(40));
    clock.advance(20);
    link.sendData(frameOf(67));
    link.sendData(frameOf(3));
    clock.advance(100);
    using Pieces = std::vector<std::pair<qsizetype, std::int64_t>>;
    EXPECT_EQ(pieces(),
              (Pieces{{7, 0}, {20, 10}, {20, 20}, {20, 30}, {20, 40}, {20, 50}, {7, 60}, {3, 70}}));
}

// Pieces of the 67-byte frame go at 0 and 10, and the drop comes at 15. Neither its remainder nor
// the queued 5-byte frame is written afterwards. After reconnecting, only the new 7-byte frame
// goes out, as the third piece.
TEST_F(CommunicatorTest, ALinkThatDropsMidFrameLeavesTheQueueUsable) {
    connect();
    link.sendData(frameOf(67));
    link.sendData(frameOf(5));
    clock.advance(15);
    plugin.deliver({{"type", "ConnectionState"}, {"deviceId", "D1"}, {"state", "disconnected"}});
    clock.advance(100);
    EXPECT_EQ(pieces().size(), 2U);

    connect();
    link.sendData(frameOf(7));
    clock.advance(100);
    ASSERT_EQ(pieces().size(), 3U);
    EXPECT_EQ(pieces().back().first, 7);
}

// A radio that finds out only later that it refused a piece reports it as an event; the rest of
// that frame stays unsent and the next frame goes out whole.
TEST_F(CommunicatorTest, ARefusalReportedLaterEndsTheFrameInFlight) {
    // By 15 ms the 65-byte frame has sent pieces at 0 and 10. After WriteFailed, the 7-byte frame
    // is the only further piece, and no closed event follows.
    connect();
    link.sendData(frameOf(65));
    link.sendData(frameOf(7));
    clock.advance(15);
    ASSERT_EQ(pieces().size(), 2U);
    plugin.deliver({{"type", "WriteFailed"}, {"deviceId", "D1"}});
    clock.advance(100);
    ASSERT_EQ(pieces().size(), 3U);
    EXPECT_EQ(pieces().back().first, 7);
    EXPECT_TRUE(console.contains("The radio refused a write; the rest of the frame is dropped"));
    EXPECT_EQ(connection, std::vector<Link>{Link::opened});
}

// The value arrives on the indicate characteristic of the connected device, and through
// MessageCenter it must come out as Authentication::accepted.
TEST_F(CommunicatorTest, IndicationsReachTheMessageCenter) {
    std::optional<ProcessorEvents::Authentication> authenticated;
    const auto listening = ProcessorEvents::authentication().listen(
        [&](ProcessorEvents::Authentication answer) { authenticated = answer; });
    connect();
    plugin.deliver(
        {{"deviceId", "D1"},
         {"characteristicValue", QVariantMap{{"characteristic", bleIds::indicateCharacteristic},
                                             {"value", QVariantList{0xEF, 0xF6, 3, 0, 0, 0, 0}}}}});
    EXPECT_EQ(authenticated, ProcessorEvents::Authentication::accepted);
}

TEST_F(CommunicatorTest, PasswordFramesNeverReachTheConsole) {
    connect();
    // MessageCenter sends only while DataCenter::connected is true.
    DataCenter::connected = true;
    MessageCenter::sendMessage(AuthenticateMessage(654321));
    clock.advance(100);
    ASSERT_EQ(pieces().size(), 1U);
    for (const auto& line : console.lines()) {
        // The hex fragment must be absent from every captured line; any offending line is printed
        // with the failure.
        EXPECT_EQ(line.find("0009fbf1"), std::string::npos) << line;
    }
}

// While the answer stays false, there is one query at once and one more at 2000 ms, then none in
// the next 10 s, and no listener is notified.
TEST_F(CommunicatorTest, AvailabilityIsAskedOnceMoreAfterTwoSeconds) {
    int notifications = 0;
    const auto subscription = Bluetooth::instance().listen([&] { ++notifications; });
    plugin.answers["isAvailable"] = false;
    EXPECT_FALSE(Bluetooth::isAvailable());
    clock.advance(0);
    EXPECT_EQ(plugin.callsTo("isAvailable").size(), 1U);
    clock.advance(1999);
    EXPECT_EQ(plugin.callsTo("isAvailable").size(), 1U);
    clock.advance(1);
    EXPECT_EQ(plugin.callsTo("isAvailable").size(), 2U);
    clock.advance(10000);
    EXPECT_EQ(plugin.callsTo("isAvailable").size(), 2U);
    EXPECT_EQ(notifications, 0);

    plugin.answers["isAvailable"] = true;
    // The cached false is still returned here. The query run by advance(0) then notifies once and
    // flips the value to true, and the total stays at three queries afterwards.
    EXPECT_FALSE(Bluetooth::isAvailable());
    clock.advance(0);
    EXPECT_EQ(notifications, 1);
    EXPECT_TRUE(Bluetooth::isAvailable());
    clock.advance(5000);
    EXPECT_EQ(plugin.callsTo("isAvailable").size(), 3U);
}

}  // namespace
