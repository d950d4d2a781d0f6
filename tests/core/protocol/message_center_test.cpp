/*
 * Drives MessageCenter::onReceive, which keeps a buffer across calls, cuts complete frames out of
 * it and applies each in arrival order. Frames with bad checksums, unknown codes or a failed apply
 * are dropped, and parsing goes on with what follows. Applied frames publish authentication
 * answers, update DataCenter and write console lines, and protocol-two image frames report
 * progress while they are still arriving. sendMessage puts each frame on the link but keeps
 * password frames off the console.
 */
#include "core/protocol/message_center.h"

#include <gtest/gtest.h>

#include "core/base/console_capture.h"
#include "core/models/device.h"
#include "core/protocol/message/authenticate_message.h"
#include "core/protocol/message/password_message.h"
#include "core/protocol/message/save_message.h"
#include "core/protocol/message2/message_v2.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/frame_recorder.h"
#include "support/hex.h"

namespace {

using Authentication = ProcessorEvents::Authentication;

// A 64-byte device payload with the protocol version at byte 0 and the model name from byte 3.
Bytes devicePayload(std::uint8_t version, std::string_view model) {
    Bytes payload(64, 0);
    payload[0] = version;
    std::copy(model.begin(), model.end(), payload.begin() + 3);
    return payload;
}

class MessageCenterTest : public ::testing::Test {
protected:
    MessageCenterTest() {
        _listening = ProcessorEvents::authentication().listen(
            [this](Authentication answer) { authentications.push_back(answer); });
    }

    std::vector<Authentication> authentications;
    ConsoleCapture console;

private:
    Subscription _listening;
};

TEST_F(MessageCenterTest, AFrameInFourPiecesIsAppliedOnceItsLastByteArrives) {
    const auto frame = inFrame(9, devicePayload(2, "ABCDE"));
    // 64 payload bytes plus start, code, length and checksum; nothing applies after three 20-byte
    // pieces, and the last 8 complete the frame and empty the buffer.
    ASSERT_EQ(frame.size(), 68U);
    const auto* at = frame.data();
    for (const std::size_t piece : {20, 20, 20}) {
        MessageCenter::onReceive(std::span(at, piece));
        at += piece;
        EXPECT_TRUE(authentications.empty());
    }
    MessageCenter::onReceive(std::span(at, 8));
    EXPECT_EQ(authentications, std::vector<Authentication>{Authentication::accepted});
    EXPECT_EQ(DataCenter::modelName, "ABCDE");
    EXPECT_EQ(MessageCenter::bufferedBytes(), 0U);
    EXPECT_TRUE(console.contains("Message: DeviceMessage"));
    EXPECT_TRUE(console.contains("LEN: 68"));
}

TEST_F(MessageCenterTest, TwoFramesInOneArrivalAreAppliedInOrder) {
    // The first reply carries result 01 with checksum 01, so it publishes passwordNeeded before
    // the second publishes accepted.
    auto bytes = hex("EF F6 03 01 00 00 01");
    const auto accepted = hex("EF F6 03 00 00 00 00");
    bytes.insert(bytes.end(), accepted.begin(), accepted.end());
    MessageCenter::onReceive(bytes);
    EXPECT_EQ(authentications, (std::vector<Authentication>{Authentication::passwordNeeded,
                                                            Authentication::accepted}));
}

TEST_F(MessageCenterTest, ABadChecksumIsDroppedAndTheFrameBehindItStillParses) {
    // The first checksum 01 does not match the all-zero payload; the second frame, result 02 with
    // checksum 02, still gives passwordWrong.
    MessageCenter::onReceive(hex("EF F6 03 00 00 00 01  EF F6 03 02 00 00 02"));
    EXPECT_TRUE(console.contains("checksum error: 0"));
    EXPECT_EQ(authentications, std::vector<Authentication>{Authentication::passwordWrong});
    EXPECT_EQ(MessageCenter::bufferedBytes(), 0U);
}

TEST_F(MessageCenterTest, AnUnknownCodeIsDroppedAndTheFrameBehindItStillParses) {
    MessageCenter::onReceive(hex("EF 77 01 05 05  EF F6 03 00 00 00 00"));
    EXPECT_EQ(authentications, std::vector<Authentication>{Authentication::accepted});
}

TEST_F(MessageCenterTest, BytesWithoutAStartByteAreDiscardedWhole) {
    // The stray 55 makes the whole arrival go, including the valid reply behind it.
    MessageCenter::onReceive(hex("55 EF F6 03 00 00 00 00"));
    EXPECT_TRUE(authentications.empty());
    EXPECT_EQ(MessageCenter::bufferedBytes(), 0U);
}

TEST_F(MessageCenterTest, AMessageThatFailsToApplyIsAbandonedAndTheNextStillParses) {
    // A device message too short for its texts, then an accepted password.
    auto bytes = inFrame(9, Bytes(10, 0));
    const auto accepted = hex("EF F6 03 00 00 00 00");
    bytes.insert(bytes.end(), accepted.begin(), accepted.end());
    // Applying it fails inside onReceive, which logs it as abandoned, lets nothing escape and
    // still applies the reply.
    EXPECT_NO_THROW(MessageCenter::onReceive(bytes));
    EXPECT_EQ(authentications, std::vector<Authentication>{Authentication::accepted});
    EXPECT_TRUE(console.contains("DeviceMessage abandoned"));
}

TEST_F(MessageCenterTest, AProtocolTwoHeaderWithABadChecksumDoesNotBlockTheBuffer) {
    // The header checksum 00 is not FD, so all six bytes are used up and the next reply parses; in
    // the third arrival the same bad header is skipped up to the reply's EF.
    MessageCenter::onReceive(hex("FA 00 03 00 01 02"));
    MessageCenter::onReceive(hex("EF F6 03 00 00 00 00"));
    MessageCenter::onReceive(hex("FA 00 03 00 EF F6 03 01 00 00 01"));
    EXPECT_EQ(authentications, (std::vector<Authentication>{Authentication::accepted,
                                                            Authentication::passwordNeeded}));
}

TEST(MessageCenterProgress, ImagePiecesReportProgressUpToTheWholeFrame) {
    // An image frame of 4 + 36 bytes (sub-code 0, 34 bytes of body), then a reply behind it.
    Bytes payload(35, 0x01);
    payload[0] = 0x00;
    // The length 00 24 is 36: the 35 payload bytes and the trailing checksum.
    Bytes frame{0xFA, 0x00, 0x24};
    frame.push_back(checksum(frame));
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(checksum(payload));
    ASSERT_EQ(frame.size(), 40U);
    const auto reply = hex("EF F6 03 00 00 00 00");
    frame.insert(frame.end(), reply.begin(), reply.end());

    std::vector<std::pair<int, int>> announced;
    const auto listening = MessageV2::imageProgress().listen(
        [&](const MessageV2::ImageProgress& p) { announced.emplace_back(p.total, p.received); });
    Device::instance();  // shows the download
    std::vector<double> progress;
    // 20 of 40 bytes announce 40/20 and set initProgress to 0.5; the rest completes the image at
    // 1.0, and the reply behind it adds no announcement.
    MessageCenter::onReceive(std::span(frame).first(20));
    progress.push_back(DataCenter::initProgress);
    MessageCenter::onReceive(std::span(frame).subspan(20));
    progress.push_back(DataCenter::initProgress);

    EXPECT_EQ(announced, (std::vector<std::pair<int, int>>{{40, 20}, {40, 40}}));
    EXPECT_EQ(progress, (std::vector<double>{0.5, 1.0}));
}

TEST(MessageCenterSend, FramesGoToTheLinkAndPasswordsNeverReachTheConsole) {
    const FrameRecorder link;
    const ConsoleCapture console;
    MessageCenter::sendMessage(SaveMessage(2));
    MessageCenter::sendMessage(AuthenticateMessage(123456));
    MessageCenter::sendMessage(PasswordMessage(654321));

    ASSERT_EQ(link.frames.size(), 3U);
    // Only the save frame is logged in hex; the other two frames are sent but not printed, and
    // 1e240 is 123456 in hex.
    EXPECT_EQ(console.lines(), std::vector<std::string>{"SENDING: eef3010202"});
    for (const auto& line : console.lines()) {
        EXPECT_EQ(line.find("1e240"), std::string::npos);
    }
}

}  // namespace
