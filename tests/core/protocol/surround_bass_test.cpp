/*
 * Tests how SettingsArrival::applyBlock decodes a surround and bass payload into the store's mode
 * slots. The payload is a sub-code byte, then one 36-byte block per slot at 1 + 36 × slot, holding
 * that slot's bass settings and then its surround settings. Decoding copies the selected slot into
 * the active mode again and raises one data update. Writing a slot back with
 * SurroundBassBlock::write gives the same 36 bytes. A short payload or a bad byte must throw and
 * leave the store as it was.
 */
#include <gtest/gtest.h>

#include "core/base/byte_reader.h"
#include "core/base/console_capture.h"
#include "core/base/range_error.h"
#include "core/models/settings_arrival.h"
#include "core/protocol/message2/surround_bass_block.h"
#include "core/protocol/message2/surround_bass_message.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/hex.h"
#include "support/store_snapshot.h"

namespace {

Bytes blankBlocks() {
    Bytes payload(SurroundBassMessage::payloadSize, 0);
    payload[0] = SurroundBassMessage::subCode;
    return payload;
}

TEST(SurroundBass, BlocksLandInTheirSlotsAndTheActiveModeFollows) {
    const ConsoleCapture console;
    int dataUpdates = 0;
    const auto listening =
        ProcessorEvents::dataUpdated().listen([&](const std::monostate&) { ++dataUpdates; });
    DataCenter::selectMode(2);
    DataCenter::activeMode.volumes[0] = -100;  // dropped: the slot is copied in again

    auto payload = blankBlocks();
    // Twelve bass bytes (0x0050 = 80, 0xF6 = -10), the surround on flag, sixteen channel bytes 0
    // to 15, then seven more ending with the mode.
    const auto block2 =
        hex("01 FF FF 00 50 07 F6 05 03 01 02 03  01 00 01 02 03 04 05 06 07 08 09 0A 0B 0C 0D 0E "
            "0F  09 0C 0D 02 04 06 01");
    ASSERT_EQ(block2.size(), SurroundBassBlock::size);
    // Slot 2's block begins at 1 + 72 = 73.
    std::copy(block2.begin(), block2.end(), payload.begin() + 1 + 36 * 2);
    SettingsArrival::applyBlock(payload);

    const auto& bass = DataCenter::modes[2].panoramic.dBass;
    EXPECT_EQ(bass, (DBassModel{1, 255, 255, 80, 7, -10, 5, 3, 1, 2, 3}));
    const auto& surround = DataCenter::modes[2].panoramic.surround;
    EXPECT_EQ(surround.isOn, 1);
    EXPECT_EQ(surround.ch1, 0);
    EXPECT_EQ(surround.ch16, 15);
    EXPECT_EQ(surround.reserved, 9);
    EXPECT_EQ(surround.mode, 1);
    EXPECT_EQ(DataCenter::modes[0].panoramic.dBass.ch1, 0);
    EXPECT_EQ(DataCenter::activeMode.panoramic, DataCenter::modes[2].panoramic);
    EXPECT_EQ(DataCenter::activeMode.volumes[0], 0);
    EXPECT_EQ(dataUpdates, 1);

    ByteWriter writer;
    SurroundBassBlock::write(writer, DataCenter::modes[2].panoramic);
    // Encoding the decoded slot gives back the bytes it came from.
    EXPECT_EQ(writer.data(), block2);
}

TEST(SurroundBass, ABlockThatFailsLeavesTheStoreAsItWas) {
    const ConsoleCapture console;
    const StoreSnapshot before;
    auto shortPayload = blankBlocks();
    // At 200 bytes the payload ends inside the block of slot 5.
    shortPayload.resize(200);
    auto badChannel = blankBlocks();
    badChannel[1 + 36 * 4 + 2] = 16;  // bass channel 2 of slot 4
    EXPECT_THROW(SettingsArrival::applyBlock(shortPayload), RangeError);
    EXPECT_THROW(SettingsArrival::applyBlock(badChannel), RangeError);
    // Slots 0 to 3 of the bad-channel payload are valid, yet none of them may land in the store.
    EXPECT_TRUE(StoreSnapshot() == before);
}

}  // namespace
