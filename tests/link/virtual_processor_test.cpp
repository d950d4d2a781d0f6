#include "link/virtual_processor.h"

#include <gtest/gtest.h>

#include <regex>

#include "core/base/console_capture.h"
#include "core/base/manual_scheduler.h"
#include "core/models/settings_arrival.h"
#include "core/protocol/message2/load_message.h"
#include "core/protocol/message2/surround_bass_message.h"
#include "core/store/data_center.h"

namespace {

// What the virtual processor sends about itself decodes into exactly its own state, for every
// protocol version it can play.
TEST(VirtualProcessor, ItsImageAndBlockDecodeIntoItsOwnState) {
    const ManualScheduler clock;
    const ConsoleCapture console;
    for (const int version : {1, 2, 3}) {
        VirtualProcessorOptions options;
        options.protocolVersion = version;
        VirtualProcessor processor(options);
        processor.state().current = 1;
        processor.state().reserveFlags = {true, false, true};

        const auto image = processor.imagePayload();
        EXPECT_EQ(image.size(),
                  version == 1 ? LoadMessage::payloadSizeVersion1 : LoadMessage::payloadSize);
        SettingsArrival::applyImage(image);
        const auto block = processor.surroundBassPayload();
        EXPECT_EQ(block.size(), SurroundBassMessage::payloadSize);
        SettingsArrival::applyBlock(block);

        EXPECT_EQ(DataCenter::protocolVersion, version);
        EXPECT_EQ(DataCenter::modeIndex, 1);
        EXPECT_EQ(DataCenter::outputNames, processor.state().outputNames);
        for (int slot = 0; slot < modeCount; ++slot) {
            auto expected = processor.state().modes[static_cast<std::size_t>(slot)];
            if (version == 1) {
                // Protocol 1 carries no mix block: the store keeps its own.
                expected.mixMap = DataCenter::modes[static_cast<std::size_t>(slot)].mixMap;
                expected.mixRoutes = DataCenter::modes[static_cast<std::size_t>(slot)].mixRoutes;
                expected.mixInputs = DataCenter::modes[static_cast<std::size_t>(slot)].mixInputs;
            }
            EXPECT_EQ(DataCenter::modes[static_cast<std::size_t>(slot)], expected)
                << "version " << version;
        }
        const std::array<bool, 3> expectedFlags = {version != 1, false, version != 1};
        EXPECT_EQ(DataCenter::reserveFlags, expectedFlags);
    }
}

// Radios and the scan list take the address as six hexadecimal pairs; the first names a locally
// administered unicast address, so that it can never be a real radio's.
TEST(VirtualProcessor, ItsAddressIsALocallyAdministeredHexadecimalAddress) {
    const auto address = VirtualProcessorOptions().deviceId;
    ASSERT_TRUE(std::regex_match(address, std::regex("([0-9A-F]{2}:){5}[0-9A-F]{2}"))) << address;
    const auto first = std::stoi(address.substr(0, 2), nullptr, 16);
    EXPECT_EQ(first & 0x03, 0x02) << address;
}

TEST(VirtualProcessorFaults, AreReadFromTheDemoOption) {
    using Faults = VirtualProcessorOptions::Faults;
    const auto all = Faults::parse(
        "drop-after-received=10,drop-after-sent=2000,reject-write=3,late=250,damaged-image");
    ASSERT_TRUE(all);
    EXPECT_EQ(all->dropAfterReceived, 10U);
    EXPECT_EQ(all->dropAfterSent, 2000U);
    EXPECT_EQ(all->rejectWrite, 3);
    EXPECT_EQ(all->lateMs, 250);
    EXPECT_TRUE(all->damagedImage);
    const auto none = Faults::parse("");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->dropAfterSent, 0U);
    EXPECT_FALSE(none->damagedImage);
    for (const auto* wrong : {"drop=1", "late", "late=-1", "late=1x", "reject-write=99999999999",
                              "late=5,,damaged-image"}) {
        EXPECT_FALSE(Faults::parse(wrong)) << wrong;
    }
}

// A drop after N bytes received takes exactly those N bytes, applies what they complete and
// then ends the link; a late processor waits before its first piece.
TEST(VirtualProcessorFaults, DropAndLatenessCountBytesAndMilliseconds) {
    ManualScheduler clock;
    VirtualProcessorOptions options;
    options.password.reset();
    options.faults.dropAfterReceived = 7 + 3;
    options.faults.lateMs = 100;
    VirtualProcessor processor(options);
    int drops = 0;
    processor.setDropHandler([&] {
        ++drops;
        processor.detach();
    });
    std::vector<std::int64_t> pieces;
    processor.attach([&](const Bytes&) { pieces.push_back(clock.now()); });
    // The greeting (7 bytes), then 3 bytes of a mute frame.
    const Bytes writes = {0xEE, 0xF7, 0x03, 0x00, 0x00, 0x00, 0x00,
                          0xEE, 0x03, 0x02, 0x05, 0x01, 0x06};
    processor.receive(writes);
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(processor.faults().dropAfterReceived, 0U);
    clock.advance(1000);
    EXPECT_TRUE(pieces.empty());

    processor.attach([&](const Bytes&) { pieces.push_back(clock.now()); });
    processor.receive(std::span(writes).first(7));
    clock.advance(1000);
    ASSERT_FALSE(pieces.empty());
    EXPECT_EQ(pieces.front(), 1000 + options.paceMs + 100);
}

}  // namespace
