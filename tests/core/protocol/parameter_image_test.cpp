/*
 * Tests how SettingsArrival::applyImage decodes a whole parameter image into DataCenter. The image
 * has a header, one block per mode slot at fixed offsets, and a tail, and version 1 uses a shorter
 * layout. Tests start from an all-zero image from blankImage, write the bytes they check with put,
 * and address slot fields through block. They also cover a round trip through ImportMessage slices
 * and failing images that must leave the store untouched. A final test frames an image and feeds
 * it to MessageCenter::onReceive in pieces.
 */
#include <gtest/gtest.h>

#include "core/base/byte_reader.h"
#include "core/base/format_error.h"
#include "core/base/range_error.h"
#include "core/models/device.h"
#include "core/models/settings_arrival.h"
#include "core/protocol/message2/image_mode_block.h"
#include "core/protocol/message2/import_message.h"
#include "core/protocol/message2/load_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/hex.h"
#include "support/store_filler.h"
#include "support/store_snapshot.h"

namespace {

// Mode block 0 starts here; the header before it ends with the eight band-count bytes at 54 to 61.
constexpr std::size_t firstBlock = 62;
// Six version-2 mode blocks of 3018 bytes follow the header: 62 + 6 × 3018 = 18170. The tail after
// them is 325 bytes, so a full image is 18495 bytes.
constexpr std::size_t tailOffset = 18170;
// Version-1 blocks are 2916 bytes, without the mix section: 62 + 6 × 2916 = 17558.
constexpr std::size_t tailOffsetVersion1 = 17558;

// An image of zeros in which a test places the bytes it is about; the header says version 2.
Bytes blankImage(int version = 2) {
    // Every byte starts at zero, so a test sets only the fields it checks; the size follows the
    // version's layout.
    Bytes image(version == 1 ? LoadMessage::payloadSizeVersion1 : LoadMessage::payloadSize, 0);
    // Byte 1 is where the decoder reads the protocol version.
    image[1] = static_cast<std::uint8_t>(version);
    return image;
}

// Copies the bytes into the image from offset on; the caller keeps offset plus size within the
// image.
void put(Bytes& image, std::size_t offset, const Bytes& bytes) {
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(offset));
}

// Absolute offset of a byte inside mode block k by the version-2 stride: block(2, 4) is 62 + 6036
// + 4 = 6102.
std::size_t block(int k, std::size_t relative) {
    return firstBlock + k * 3018 + relative;
}

using ParameterImageTest = ControllerTest;

TEST_F(ParameterImageTest, HeaderFieldsLandInTheStore) {
    auto image = blankImage();
    // Capability flag word, big-endian: 0x0015 is expected to set route editing, the forced EQ
    // link and bass capability, and to clear the surround capability that is set true just before
    // decoding.
    put(image, 2, hex("00 15"));
    // Activation time: a big-endian year (0x07E8 = 2024), then month, day, hour, minute and second
    // bytes.
    put(image, 6, hex("07 E8 03 07 0A 1E 2D"));
    // Mute bytes start at 21, one per output, so byte 25 is output 4.
    image[21 + 4] = 1;
    // Eight big-endian 16-bit masks fill bytes 37 to 52.
    put(image, 37, hex("00 FF  FF FF  00 0F  00 03  00 3F  00 FF  12 34  56 78"));
    image[53] = 31;
    // Each byte from 54 gives the valid band count of two outputs: 0x24 = 36 for outputs 0 and 1,
    // 0x14 = 20 for outputs 14 and 15.
    put(image, 54, hex("24 20 1E 1C 1A 18 16 14"));
    DataCenter::surroundCapable = true;

    SettingsArrival::applyImage(image);

    EXPECT_TRUE(DataCenter::routeEditable);
    EXPECT_TRUE(DataCenter::eqLinkForced);
    EXPECT_FALSE(DataCenter::surroundCapable);
    EXPECT_TRUE(DataCenter::bassCapable);
    // A capability in the header makes the decoder send one E3 request with a zero payload.
    EXPECT_EQ(link.frames, std::vector<Bytes>{hex("EE E3 03 00 00 00 00")});
    EXPECT_EQ(DataCenter::activationTime, (LocalDateTime{2024, 3, 7, 10, 30, 45}));
    EXPECT_EQ(DataCenter::mutes[4], 1);
    EXPECT_EQ(DataCenter::masks,
              (std::array<int, 8>{0xFF, 0xFFFF, 0x0F, 0x03, 0x3F, 0xFF, 0x1234, 0x5678}));
    EXPECT_EQ(DataCenter::eqBandCount, 31);
    EXPECT_EQ(DataCenter::eqValidNumbers[0], 36);
    EXPECT_EQ(DataCenter::eqValidNumbers[1], 36);
    EXPECT_EQ(DataCenter::eqValidNumbers[14], 20);
    EXPECT_EQ(DataCenter::eqValidNumbers[15], 20);
}

TEST_F(ParameterImageTest, AYearOfZeroKeepsTheActivationDate) {
    DataCenter::activationTime = LocalDateTime{2023, 6, 1};
    auto image = blankImage();
    // Year bytes 6 and 7 stay zero while month to second are set, and that alone keeps the stored
    // date.
    put(image, 8, hex("05 05 05 05 05"));
    SettingsArrival::applyImage(image);
    EXPECT_EQ(DataCenter::activationTime, (LocalDateTime{2023, 6, 1}));
    EXPECT_TRUE(link.frames.empty());  // neither capability, no request for the block
}

TEST_F(ParameterImageTest, ModeBlockFieldsLandInTheirSlot) {
    auto image = blankImage();
    const int k = 2;
    // Volumes are signed bytes in steps of 25: 0xF0 is -16, read as -400.
    image[block(k, 1 + 3)] = 0xF0;                            // volume of output 3
    put(image, block(k, 17 + 2 * 5), hex("04 D2"));           // delay of output 5
    image[block(k, 49 + 15)] = 1;                             // polarity of output 15
    // Five bytes per output form a 40-bit big-endian band mask, bit b for band b: 0x0F in the
    // first byte sets bands 32 to 35, and 0x01 in the last sets band 0.
    put(image, block(k, 65 + 5 * 1), hex("0F 00 00 00 01"));  // bands of output 1
    // Crossover of output 2, six bytes: high frequency 0x0050 = 80, slope 0xF4 = -12, low
    // frequency 0x4E20 = 20000, slope 0xE8 = -24.
    put(image, block(k, 145 + 6 * 2), hex("00 50 F4 4E 20 E8"));
    // Gains take one byte per band, 36 per output, in the same steps of 25 as volumes: 0xF3 is
    // -13.
    image[block(k, 241 + 36 * 1 + 4)] = 0xF3;                     // gain of output 1 band 4
    image[block(k, 817 + 36 * 15 + 35)] = 45;                     // Q of output 15 band 35
    // Frequencies take two big-endian bytes per band; 0x03E8 is 1000.
    put(image, block(k, 1393 + 2 * (36 * 2 + 1)), hex("03 E8"));  // frequency, output 2 band 1
    // The master volume byte is not scaled: 0xF6 reads as -10, not -250.
    put(image, block(k, 2545), hex("01 02 03 04 F6"));            // reserved, master volume
    put(image, block(k, 2554 + 16 * 3), Bytes(16, 0xE4));         // high-level input 3
    image[block(k, 2554 + 16 * 4 + 15)] = 0xFF;                   // high-level input 4, last output
    image[block(k, 2810 + 16 * 1 + 7)] = 0x32;
    image[block(k, 2874 + 16 + 2)] = 0x64;
    // Noise section: a flag byte (0x15 sets on for gates 0 and 2 and standby for gate 1), three
    // pairs of signed level and time, then the three frequency-mix bytes.
    put(image, block(k, 2906), hex("15 BF 0A A6 14 C4 01 01 1E 46"));
    // The mix map opens the mix section, which fills the last 102 bytes of the block: six map
    // bytes, then six rows of sixteen route bytes.
    put(image, block(k, 2916), hex("05 FF 00 01 02 03"));
    image[block(k, 2922 + 16 * 5 + 9)] = 0xB2;
    // The last tail byte selects the slot that is copied into the active mode.
    image[tailOffset + 324] = k;

    SettingsArrival::applyImage(image);

    const auto& mode = DataCenter::modes[k];
    EXPECT_EQ(mode.volumes[3], -400);
    EXPECT_EQ(mode.delays[5], 1234);
    EXPECT_EQ(mode.phases[15], 1);
    std::vector<int> enabled;
    for (int b = 0; b < bandCount; ++b) {
        if (mode.equalizers[1][b].enabled == 1) {
            enabled.push_back(b);
        }
    }
    EXPECT_EQ(enabled, (std::vector<int>{0, 32, 33, 34, 35}));
    EXPECT_EQ(mode.crossOvers[2], (CrossOverModel{80, -12, 20000, -24}));
    EXPECT_EQ(mode.equalizers[1][4].gain, -13 * 25);
    EXPECT_EQ(mode.equalizers[15][35].q, 45);
    EXPECT_EQ(mode.equalizers[2][1].frequency, 1000);
    EXPECT_EQ(mode.reserved, (std::array<int, 4>{1, 2, 3, 4}));
    EXPECT_EQ(mode.masterVolume, -10);
    EXPECT_EQ(mode.highLevelRoutes[3][0], 100);
    EXPECT_EQ(mode.highLevelInputs[3], (InputModel{1, 0}));
    EXPECT_EQ(mode.highLevelRoutes[4][15], 0);
    EXPECT_EQ(mode.highLevelInputs[4], (InputModel{0, 1}));
    EXPECT_EQ(mode.lowLevelRoutes[1][7], 50);
    EXPECT_EQ(mode.lowLevelInputs[1].phase, 0);
    EXPECT_EQ(mode.digitalRoutes[1][2], 100);
    EXPECT_EQ(mode.noises[0], (NoiseModel{1, -65, 10, false}));
    EXPECT_EQ(mode.noises[1], (NoiseModel{0, -90, 20, true}));
    EXPECT_EQ(mode.noises[2], (NoiseModel{1, -60, 1, false}));
    EXPECT_EQ(mode.frequencyMix, (std::array<int, 3>{1, 30, 70}));
    EXPECT_EQ(mode.mixMap, (std::array<int, 6>{5, 255, 0, 1, 2, 3}));
    EXPECT_EQ(mode.mixRoutes[5][9], 50);
    EXPECT_EQ(DataCenter::modeIndex, k);
    EXPECT_EQ(DataCenter::activeMode, mode);
}

TEST_F(ParameterImageTest, TailFieldsLandInTheStoreAndTheLastByteSelectsTheMode) {
    auto image = blankImage();
    put(image, tailOffset, hex("03 01 05"));
    // In UTF-8 this fills the ten bytes of a name field exactly: four ASCII bytes and two
    // three-byte characters.
    const std::string sub = "Sub 低音";
    put(image, tailOffset + 3 + 10 * 2, Bytes(sub.begin(), sub.end()));
    // Output names follow the sixteen 10-byte input names, starting at 163. A zero byte inside a
    // name is dropped rather than ending it, so 41 00 42 reads as AB.
    put(image, tailOffset + 163 + 10 * 15, hex("41 00 42"));
    // Bit i of this byte sets reserve flag i.
    image[tailOffset + 323] = 0b101;
    image[tailOffset + 324] = 4;
    ASSERT_EQ(image.size(), tailOffset + 325);

    SettingsArrival::applyImage(image);

    EXPECT_EQ(DataCenter::source, 3);
    EXPECT_TRUE(DataCenter::bluetoothSlave);
    EXPECT_EQ(DataCenter::savedModes, 5);
    EXPECT_EQ(DataCenter::inputNames[2], "Sub 低音");
    EXPECT_EQ(DataCenter::inputNames[3], "");
    EXPECT_EQ(DataCenter::outputNames[15], "AB");
    EXPECT_EQ(DataCenter::reserveFlags, (std::array<bool, 3>{true, false, true}));
    EXPECT_EQ(DataCenter::modeIndex, 4);
}

TEST_F(ParameterImageTest, VersionOneHasTestsInsteadOfMasksAndNoMixBlockOrReserveBits) {
    // These are values a version-1 image must leave alone, since its layout carries no masks,
    // reserve bits or mix section.
    DataCenter::masks = {1, 2, 3, 4, 5, 6, 7, 8};
    DataCenter::reserveFlags = {false, true, false};
    for (auto& mode : DataCenter::modes) {
        mode.mixMap = {5, 4, 3, 2, 1, 0};
    }
    auto image = blankImage(1);
    // In version 1 the sixteen bytes at 37 are tests, one byte each, not eight 16-bit masks.
    put(image, 37, Bytes(16, 0x09));
    // 0xF4 is -12, so -300 in steps of 25.
    image[firstBlock + 2916 + 1] = 0xF4;  // volume of output 0 in slot 1
    image[tailOffsetVersion1] = 6;
    // With no reserve byte, the mode byte sits one place earlier, at 323, and the image ends 324
    // bytes past the tail start.
    image[tailOffsetVersion1 + 323] = 5;
    ASSERT_EQ(image.size(), 17882U);

    SettingsArrival::applyImage(image);

    EXPECT_EQ(DataCenter::protocolVersion, 1);
    EXPECT_EQ(DataCenter::tests,
              (std::array<int, 16>{9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9, 9}));
    EXPECT_EQ(DataCenter::masks, (std::array<int, 8>{1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_EQ(DataCenter::reserveFlags, (std::array<bool, 3>{false, true, false}));
    EXPECT_EQ(DataCenter::modes[1].volumes[0], -300);
    EXPECT_EQ(DataCenter::modes[3].mixMap, (std::array<int, 6>{5, 4, 3, 2, 1, 0}));
    EXPECT_EQ(DataCenter::source, 6);
    EXPECT_EQ(DataCenter::modeIndex, 5);
}

TEST_F(ParameterImageTest, ImportSlicesDecodeBackIntoTheSameModes) {
    for (const int version : {1, 2, 3}) {
        StoreFiller(static_cast<std::uint32_t>(version)).fill();
        DataCenter::protocolVersion = version;
        for (int slot = 0; slot < modeCount; ++slot) {
            const auto payload = ImportMessage(slot).payload();
            // Reading starts at offset 1, past the payload's first byte.
            ByteReader reader(payload, 1);
            // Because decoding starts from the stored slot, fields outside the version's layout
            // keep their values and cannot fail the comparison.
            ModeModel decoded = DataCenter::modes[slot];
            // The block names its own slot, and read returns it.
            EXPECT_EQ(ImageModeBlock::read(reader, decoded, version), slot);
            EXPECT_EQ(decoded, DataCenter::modes[slot])
                << "version " << version << " slot " << slot;
        }
    }
}

TEST_F(ParameterImageTest, AnImageThatFailsLeavesTheStoreExactlyAsItWas) {
    StoreFiller(7).fill();
    DataCenter::selectMode(2);
    // The snapshot includes this edit, so a failing image must not replace the active mode either.
    DataCenter::activeMode.volumes[0] = 125;  // an unsaved edit
    const StoreSnapshot before;

    auto outOfRange = [](std::size_t offset, std::uint8_t value) {
        auto image = blankImage();
        image[offset] = value;
        return image;
    };
    auto badName = blankImage();
    // A UTF-8 lead byte with no continuation byte after it makes input name 0 invalid.
    badName[tailOffset + 3 + 4] = 0xC3;
    auto cut = [](std::size_t size) {
        auto image = blankImage();
        image.resize(size);
        return image;
    };
    // The cut images fail on length, mode 6 is past the six slots, and the others put one bad byte
    // into a blank image.
    const std::vector<std::pair<std::string, Bytes>> images = {
        {"short", cut(LoadMessage::payloadSize - 1)},
        {"header only", cut(firstBlock)},
        {"mode to select", outOfRange(tailOffset + 324, 6)},
        {"mix source", outOfRange(block(4, 2916 + 3), 16)},
        {"name", badName},
    };
    // However much of the image was read before the failure, the store must still compare equal to
    // the snapshot.
    for (const auto& [what, image] : images) {
        EXPECT_ANY_THROW(SettingsArrival::applyImage(image)) << what;
        EXPECT_TRUE(StoreSnapshot() == before) << what;
    }
    EXPECT_THROW(SettingsArrival::applyImage(outOfRange(block(4, 2916 + 3), 16)), RangeError);
    EXPECT_THROW(SettingsArrival::applyImage(outOfRange(tailOffset + 324, 6)), FormatError);
    EXPECT_THROW(SettingsArrival::applyImage(badName), FormatError);
    // None of the failing images made the decoder send a frame.
    EXPECT_TRUE(link.frames.empty());
}

TEST_F(ParameterImageTest, AnImageFrameInitialisesTheDevice) {
    Device::instance();
    int dataUpdates = 0;
    const auto listening =
        ProcessorEvents::dataUpdated().listen([&](const std::monostate&) { ++dataUpdates; });
    const auto payload = blankImage();
    // The length is the payload size plus one, for the payload checksum appended last: 18495
    // payload bytes give 18496, sent big-endian as 0x48 0x40.
    const auto body = payload.size() + 1;
    Bytes frame{0xFA, static_cast<std::uint8_t>(body >> 8), static_cast<std::uint8_t>(body)};
    // This header checksum covers the start byte and the two length bytes.
    frame.push_back(checksum(frame));
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(checksum(payload));

    // Twenty-byte pieces make the receiver assemble the frame across many calls; the last piece is
    // shorter.
    for (std::size_t at = 0; at < frame.size(); at += 20) {
        MessageCenter::onReceive(
            std::span(frame).subspan(at, std::min<std::size_t>(20, frame.size() - at)));
    }
    EXPECT_TRUE(DataCenter::initialized);
    EXPECT_DOUBLE_EQ(DataCenter::initProgress, 1.0);
    // The whole image raises exactly one data update.
    EXPECT_EQ(dataUpdates, 1);
}

}  // namespace
