/*
 * Exercises the frame layer on its own: the checksum, the two outgoing formats that Message and
 * MessageV2 build from what a subclass supplies, and Message::parseFrom, which returns a message
 * or none together with the bytes it used. The probe classes supply only a name, a code and a
 * payload, so every other byte comes from the base classes.
 */
#include <gtest/gtest.h>

#include "core/protocol/message/message.h"
#include "core/protocol/message/reply_message.h"
#include "core/protocol/message2/message_v2.h"
#include "support/hex.h"

namespace {

class ProbeMessage : public Message {
public:
    std::string name() const override { return "ProbeMessage"; }
    int code() const override { return 5; }

protected:
    Bytes buildPayload() const override { return {0x02}; }
};

class ProbeMessageV2 : public MessageV2 {
public:
    std::string name() const override { return "ProbeMessageV2"; }

protected:
    Bytes buildPayload() const override { return {0x01, 0x03}; }
};

TEST(Checksum, IsTheByteSumModulo256) {
    EXPECT_EQ(checksum(Bytes{}), 0);
    EXPECT_EQ(checksum(hex("FF 02")), 0x01);
    EXPECT_EQ(checksum(hex("11 07 E9 03 05 0E 07 09")), 0x27);
}

TEST(Frame, ProtocolOneFrameCarriesCodeLengthPayloadAndPayloadChecksum) {
    const ProbeMessage message;
    // EE, code 05, length 01, payload 02 and checksum 02; length() counts all five bytes.
    EXPECT_EQ(message.build(), hex("EE 05 01 02 02"));
    EXPECT_EQ(message.length(), 5U);
    EXPECT_FALSE(message.isReceived());
}

TEST(Frame, ProtocolTwoFrameCarriesBodyLengthHeaderChecksumAndPayloadChecksum) {
    const ProbeMessageV2 message;
    // FA, the body length 00 03 (two payload bytes plus the checksum), the header checksum FD = FA
    // + 00 + 03, the payload, then 04 = 01 + 03; code() is the first payload byte.
    EXPECT_EQ(message.build(), hex("FA 00 03 FD 01 03 04"));
    EXPECT_EQ(message.bodyLength(), 3);
    EXPECT_EQ(message.length(), 7U);
    EXPECT_EQ(message.code(), 1);
}

TEST(Frame, AReceivedFrameKeepsItsBytesAndPayload) {
    const auto parsed = Message::parseFrom(hex("EF F6 03 00 00 00 00"));
    ASSERT_NE(parsed.message, nullptr);
    EXPECT_NE(dynamic_cast<ReplyMessage*>(parsed.message.get()), nullptr);
    EXPECT_EQ(parsed.message->payload(), hex("00 00 00"));
    EXPECT_EQ(parsed.message->data(), hex("EF F6 03 00 00 00 00"));
    EXPECT_EQ(parsed.consumed, 7U);
}

TEST(Frame, IncompleteFramesWaitForMoreBytes) {
    // Each begins a valid frame that has not fully arrived, so nothing is used up and the bytes
    // wait for the next call.
    for (const auto* bytes : {"EF F6", "EF F6 03 00 00 00", "FA 00 03 FD 00 03"}) {
        const auto parsed = Message::parseFrom(hex(bytes));
        EXPECT_EQ(parsed.message, nullptr) << bytes;
        EXPECT_EQ(parsed.consumed, 0U) << bytes;
    }
}

TEST(Frame, CompleteFramesThatYieldNoMessageAreUsedUp) {
    struct Case {
        const char* bytes;
        std::size_t consumed;
    };
    // A complete frame is used up whole even when it yields nothing; 04 fails because 09 + 03 is
    // 0C. After a bad header checksum (00, not FD) only the bytes up to the next start byte go, or
    // all of them if none follows.
    for (const auto& [bytes, consumed] : std::initializer_list<Case>{
             {"EF F6 03 00 00 00 01", 7},     // payload checksum
             {"EF 77 01 05 05 EF", 5},        // code nobody handles
             {"FA 00 03 FD 09 03 04", 7},     // payload checksum
             {"FA 00 03 FD 09 03 0C", 7},     // sub-code nobody handles
             {"FA 00 03 00 01 02 EF F6", 6},  // header checksum: skip to the next start
             {"FA 00 03 00 01 02", 6}}) {
        const auto parsed = Message::parseFrom(hex(bytes));
        EXPECT_EQ(parsed.message, nullptr) << bytes;
        EXPECT_EQ(parsed.consumed, consumed) << bytes;
    }
}

}  // namespace
