/*
 * Checks the protocol-one connection messages in both directions. Outgoing, each message object
 * builds a byte-exact frame, some from values set in DataCenter such as names and the Bluetooth
 * flag. Incoming, frames go through MessageCenter::onReceive, which updates DataCenter, publishes
 * authentication answers, answers on the recorded link and writes console lines. IncomingTest
 * subscribes to the authentication event and captures sent frames and console output for each
 * test.
 */
#include <gtest/gtest.h>

#include "core/base/console_capture.h"
#include "core/protocol/message/authenticate_message.h"
#include "core/protocol/message/bluetooth_slave_message.h"
#include "core/protocol/message/init_message.h"
#include "core/protocol/message/password_message.h"
#include "core/protocol/message/rename_message.h"
#include "core/protocol/message/reserve1_message.h"
#include "core/protocol/message/reserve2_message.h"
#include "core/protocol/message/reserve3_message.h"
#include "core/protocol/message/reset_message.h"
#include "core/protocol/message/save_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/frame_recorder.h"
#include "support/hex.h"

namespace {

using Authentication = ProcessorEvents::Authentication;

TEST(ConnectionMessages, OutgoingFramesAreByteExact) {
    DataCenter::outputNames[2] = "Tweeter";
    DataCenter::inputNames[15] = "音响";
    // BluetoothSlaveMessage takes no argument and reads this flag, which gives its payload 01; the
    // two names are read by the RenameMessage cases below.
    DataCenter::bluetoothSlave = true;
    struct Case {
        std::unique_ptr<Message> message;
        const char* frame;
    };
    std::vector<Case> cases;
    // 2025 becomes 07 E9, followed by 03, 05, 0E (14), 07 and 09; the last byte 27 is the byte sum
    // of the eight payload bytes.
    cases.push_back({std::make_unique<InitMessage>(LocalDateTime{2025, 3, 5, 14, 7, 9}),
                     "EE F7 08 11 07 E9 03 05 0E 07 09 27"});
    cases.push_back(
        {std::make_unique<AuthenticateMessage>(123456), "EE F0 09 11 00 01 E2 40 01 00 00 00 35"});
    cases.push_back({std::make_unique<PasswordMessage>(1234), "EE F1 04 00 00 04 D2 D6"});
    cases.push_back({std::make_unique<ResetMessage>(), "EE 0F 01 00 00"});
    cases.push_back({std::make_unique<SaveMessage>(5), "EE F3 01 05 05"});
    // The twelve-byte rename payload is the kind (01 output, 00 input), the index and ten name
    // bytes: seven for Tweeter and three zeros of padding.
    cases.push_back({std::make_unique<RenameMessage>(RenameMessage::output, 2),
                     "EE F4 0C 01 02 54 77 65 65 74 65 72 00 00 00 E3"});
    cases.push_back({std::make_unique<RenameMessage>(RenameMessage::input, 15),
                     "EE F4 0C 00 0F E9 9F B3 E5 93 8D 00 00 00 00 4F"});
    cases.push_back({std::make_unique<BluetoothSlaveMessage>(), "EE F5 01 01 01"});
    cases.push_back({std::make_unique<Reserve1Message>(true), "EE FA 01 01 01"});
    cases.push_back({std::make_unique<Reserve2Message>(false), "EE FB 01 00 00"});
    cases.push_back({std::make_unique<Reserve3Message>(true), "EE FC 01 01 01"});
    for (const auto& [message, frame] : cases) {
        EXPECT_EQ(toHex(message->build()), toHex(hex(frame))) << message->name();
    }
}

TEST(ConnectionMessages, ANameLongerThanTenBytesIsCutAtACharacterBoundary) {
    // Each character takes three bytes, so three fit into ten; the fourth is dropped whole and the
    // tenth byte is zero padding.
    DataCenter::outputNames[0] = "低音炮左声道";  // 18 bytes
    const auto payload = RenameMessage(RenameMessage::output, 0).payload();
    EXPECT_EQ(payload, hex("01 00 E4 BD 8E E9 9F B3 E7 82 AE 00"));
}

class IncomingTest : public ::testing::Test {
protected:
    // The subscription is held in _listening for the fixture's life, so each published answer
    // lands in published.
    IncomingTest() {
        _listening = ProcessorEvents::authentication().listen(
            [this](Authentication answer) { published.push_back(answer); });
    }

    std::vector<Authentication> published;
    FrameRecorder link;
    ConsoleCapture console;

private:
    Subscription _listening;
};

TEST_F(IncomingTest, DeviceMessageStoresIdentityAndAuthenticates) {
    Bytes payload(64, 0);
    payload[0] = 1;
    const std::string model = "DSP16";
    // A std::string built from this literal stops at the first NUL, so only V1.2.3 is copied and
    // the zeros after it come from the payload; the stored firmware keeps all 16 bytes, while the
    // model compares equal without its padding.
    const std::string firmware = "V1.2.3\0\0\0\0\0\0\0\0\0\0";
    std::copy(model.begin(), model.end(), payload.begin() + 3);
    std::copy(firmware.begin(), firmware.end(), payload.begin() + 13);
    MessageCenter::onReceive(inFrame(9, payload));

    EXPECT_EQ(DataCenter::protocolVersion, 1);
    EXPECT_EQ(DataCenter::modelName, "DSP16");
    EXPECT_EQ(DataCenter::firmwareVersion.size(), 16U);
    EXPECT_EQ(DataCenter::firmwareVersion.substr(0, 6), "V1.2.3");
    EXPECT_EQ(published, std::vector<Authentication>{Authentication::accepted});
}

TEST_F(IncomingTest, ReplyResultsAnnounceThePasswordState) {
    struct Case {
        std::uint8_t result;
        std::vector<Authentication> published;
        const char* line;
    };
    for (const auto& c : std::vector<Case>{{0, {Authentication::accepted}, "密码正确"},
                                           {1, {Authentication::passwordNeeded}, "需要密码"},
                                           {2, {Authentication::passwordWrong}, "密码错误"},
                                           {7, {}, nullptr}}) {
        published.clear();
        console.clear();
        MessageCenter::onReceive(inFrame(0xF6, {c.result, 0, 0}));
        EXPECT_EQ(published, c.published) << int(c.result);
        if (c.line != nullptr) {
            EXPECT_TRUE(console.contains(c.line)) << int(c.result);
        }
    }
}

TEST_F(IncomingTest, EqualizerMaskAgreementIsAcknowledgedWithZeroAndADifferenceWithOne) {
    auto& bands = DataCenter::activeMode.equalizers[3];
    bands[0].enabled = 1;
    bands[33].enabled = 1;
    bands[35].enabled = 1;
    // Bits 0, 33 and 35: high byte 0x0A, low word 0x00000001.
    MessageCenter::onReceive(inFrame(0xF9, hex("03 0A 00 00 00 01")));
    // The second mask lacks bit 35 (02 instead of 0A), so the reply's second byte is 01; each
    // reply's checksum is F9 plus that byte.
    MessageCenter::onReceive(inFrame(0xF9, hex("03 02 00 00 00 01")));
    ASSERT_EQ(link.frames.size(), 2U);
    EXPECT_EQ(link.frames[0], hex("EE FD 02 F9 00 F9"));
    EXPECT_EQ(link.frames[1], hex("EE FD 02 F9 01 FA"));
}

TEST_F(IncomingTest, EqualizerMaskForAChannelBeyondTheOutputsIsAbandonedWithoutAnswer) {
    // Channel 0x10 (16) lies past the outputs, and the second frame is too short for a mask;
    // neither gets an answer.
    MessageCenter::onReceive(inFrame(0xF9, hex("10 00 00 00 00 00")));
    MessageCenter::onReceive(inFrame(0xF9, hex("03 00 00")));
    EXPECT_TRUE(link.frames.empty());
    EXPECT_TRUE(console.contains("EqualizerMaskMessage abandoned"));
}

TEST_F(IncomingTest, ReserveButtonNamesAreStoredWithoutPadding) {
    Bytes payload(60, 0);
    const std::string first = "低音";
    const std::string third = "Sub";
    // The payload holds three 20-byte fields, with the first name at 0, an empty second and the
    // third at 40; trailing zeros are not kept.
    std::copy(first.begin(), first.end(), payload.begin());
    std::copy(third.begin(), third.end(), payload.begin() + 40);
    MessageCenter::onReceive(inFrame(0xFE, payload));
    EXPECT_EQ(DataCenter::reserveButtons, (std::array<std::string, 3>{"低音", "", "Sub"}));
    EXPECT_TRUE(console.contains("预留按钮名称: "));
}

TEST_F(IncomingTest, ReserveButtonNamesThatAreNotUtf8ChangeNothing) {
    DataCenter::reserveButtons = {"A", "B", "C"};
    Bytes payload(60, 0);
    payload[20] = 0xC3;  // a lead byte without its continuation
    // One bad field leaves all three names as they were, and so does a 30-byte payload, too short
    // for three fields.
    MessageCenter::onReceive(inFrame(0xFE, payload));
    MessageCenter::onReceive(inFrame(0xFE, Bytes(30, 0x41)));
    EXPECT_EQ(DataCenter::reserveButtons, (std::array<std::string, 3>{"A", "B", "C"}));
}

TEST_F(IncomingTest, TheProcessorsInitFrameHasNoEffect) {
    // Code 0 is only logged: no answer is published and nothing is sent.
    MessageCenter::onReceive(inFrame(0, hex("01 02")));
    EXPECT_TRUE(console.contains("Message: InitMessage"));
    EXPECT_TRUE(published.empty());
    EXPECT_TRUE(link.frames.empty());
}

}  // namespace
