/*
 * Builds protocol-two import slices with ImportMessage and checks their payloads against
 * DataCenter. Mode slices carry the stored mode whose number is the slice; tail slices (6 and 7
 * here) carry the source, the switches, the saved modes and the names. Every payload starts with
 * 02 and the slice number, and an acknowledgement frame is published through importAcknowledged.
 */
#include <gtest/gtest.h>

#include "core/protocol/message2/import_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/hex.h"
#include "support/store_filler.h"

namespace {

using ImportSlicesTest = ControllerTest;

TEST_F(ImportSlicesTest, SliceSizesFollowTheProtocolVersion) {
    const std::vector<std::pair<int, std::size_t>> sizes = {
        {1, 2917}, {2, 3019}, {3, 3055}, {9, 3055}};
    for (const auto& [version, size] : sizes) {
        DataCenter::protocolVersion = version;
        EXPECT_EQ(ImportMessage(0).payload().size(), size) << version;
        EXPECT_EQ(ImportMessage(6).payload().size(), ImportMessage::tailPayloadSize) << version;
    }
}

TEST_F(ImportSlicesTest, ModeSlicesRoundVolumesAndGainsToQuarterDecibels) {
    DataCenter::protocolVersion = 2;
    auto& mode = DataCenter::modes[3];
    // Levels go out in quarter-dB steps of 25 stored units, rounded to nearest: -310/25 = -12.4
    // gives F4 (-12), -313/25 = -12.52 gives F3 (-13), and -400 gives F0 (-16).
    mode.volumes[0] = -310;
    mode.volumes[1] = -313;
    mode.volumes[2] = -400;
    mode.equalizers[0][0].gain = 1262;  // 50.48 rounds to 50
    mode.equalizers[0][1].gain = -1263;
    const auto payload = ImportMessage(3).payload();
    EXPECT_EQ(payload[0], 2);
    EXPECT_EQ(payload[1], 3);  // the mode number is the slice
    EXPECT_EQ(payload[2], 0xF4);
    EXPECT_EQ(payload[3], 0xF3);
    EXPECT_EQ(payload[4], 0xF0);
    EXPECT_EQ(payload[1 + 241], 50);
    EXPECT_EQ(payload[1 + 242], 0xCD);  // -50.52 rounds to -51
    // The four bytes after the master volume are zero.
    EXPECT_EQ(Bytes(payload.begin() + 1 + 2550, payload.begin() + 1 + 2554), Bytes(4, 0));
}

TEST_F(ImportSlicesTest, ModeSlicesAboveVersionTwoEndWithTheSurroundBassBlock) {
    DataCenter::protocolVersion = 3;
    DataCenter::modes[5].panoramic.dBass.limit = -10;
    DataCenter::modes[5].panoramic.surround.mode = 7;
    const auto payload = ImportMessage(5).payload();
    // The block is the last 36 bytes: the dBass limit -10 is F6 at offset 6, and the surround mode
    // 7 is its last byte.
    const Bytes block(payload.end() - 36, payload.end());
    EXPECT_EQ(block[6], 0xF6);
    EXPECT_EQ(block[35], 7);
    EXPECT_EQ(Bytes(block.begin(), block.begin() + 5), hex("00 FF FF 00 28"));
}

TEST_F(ImportSlicesTest, TailSlicesCarrySourceSwitchesSavedModesAndNames) {
    DataCenter::source = 4;
    DataCenter::bluetoothSlave = true;
    DataCenter::savedModes = 0b100011;
    const auto empty = ImportMessage(7).payload();
    // After 02 and 07 come source 4, the Bluetooth flag 01 and savedModes 0b100011 as 23; built
    // before any name is set, the other 320 bytes are zero.
    EXPECT_EQ(Bytes(empty.begin(), empty.begin() + 5), hex("02 07 04 01 23"));
    EXPECT_EQ(Bytes(empty.begin() + 5, empty.end()), Bytes(320, 0));

    DataCenter::inputNames[0] = "ABCDEFGHIJKL";
    DataCenter::outputNames[15] = "左前高音喇叭";
    const auto named = ImportMessage(6).payload();
    EXPECT_EQ(named[1], 6);
    // Names take ten bytes each, so the twelve-letter input name is cut to its first ten letters.
    EXPECT_EQ(Bytes(named.begin() + 5, named.begin() + 15), hex("41 42 43 44 45 46 47 48 49 4A"));
    // Three whole characters fit into ten bytes; the fourth is not split.
    EXPECT_EQ(Bytes(named.end() - 10, named.end()), hex("E5 B7 A6 E5 89 8D E9 AB 98 00"));
}

TEST_F(ImportSlicesTest, ASliceKeepsThePayloadItWasFirstBuiltWith) {
    DataCenter::protocolVersion = 2;
    const ImportMessage slice(0);
    // Once built, the payload does not follow later store changes; build() adds five framing bytes
    // around it.
    const auto first = slice.payload();
    DataCenter::modes[0].delays[0] = 999;
    EXPECT_EQ(slice.payload(), first);
    EXPECT_EQ(slice.build().size(), first.size() + 5);
}

TEST_F(ImportSlicesTest, AcknowledgementsAnnounceTheNextSlice) {
    std::vector<int> acknowledged;
    const auto listening = ProcessorEvents::importAcknowledged().listen(
        [&](int value) { acknowledged.push_back(value); });
    MessageCenter::onReceive(hex("FA 00 02 FC 01 01"));
    EXPECT_EQ(acknowledged, std::vector<int>{1});
    EXPECT_TRUE(console.contains("AckMessageV2 1"));
}

}  // namespace
