/*
 * Checks preset files. Config7 encodes the whole DataCenter store as a version-7 file and saves
 * it; Config loads files of versions 5, 6 and 7 back into the store. A version-7 file has a
 * 22-byte header whose sixth byte is the version, then six 3646-byte mode blocks, then a 323-byte
 * tail starting at offset 21898. Loads report an outcome. Every failing load is also checked to
 * leave the store equal to an earlier StoreSnapshot. StoreFiller fills the store from a seed, and
 * the fixture captures the console and gives each test its own temporary folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/base/console_capture.h"
#include "core/files/config.h"
#include "core/files/config7.h"
#include "core/files/preset_file.h"
#include "core/store/data_center.h"
#include "support/hex.h"
#include "support/store_filler.h"
#include "support/store_snapshot.h"

namespace {

constexpr std::size_t header = 22;
constexpr std::size_t block7 = 3646;
constexpr std::size_t tail7 = 21898;

// An older version made from a version-7 file by cutting out what that version lacks.
Bytes downgrade(const Bytes& file7, int version) {
    // Keeps the header but rewrites byte 5, the version.
    Bytes file(file7.begin(), file7.begin() + header);
    file[5] = static_cast<std::uint8_t>(version);
    for (int k = 0; k < modeCount; ++k) {
        const auto block = file7.begin() + static_cast<std::ptrdiff_t>(header + k * block7);
        // The first 3498 bytes of each block are the same in every version. Version 6 keeps the
        // following 112 bytes and drops the last 36, which hold the panoramic settings. Version 5
        // keeps only 10 bytes, taken from offset 3504.
        file.insert(file.end(), block, block + 3498);  // up to the digital routes
        if (version == 6) {
            file.insert(file.end(), block + 3498, block + 3610);  // mix map .. mix routes
        } else {
            file.insert(file.end(), block + 3504, block + 3514);  // noise gates, mixing
        }
    }
    // The tail, which holds the names among other things, is copied unchanged.
    file.insert(file.end(), file7.begin() + tail7, file7.end());
    return file;
}

class PresetFileTest : public ::testing::Test {
protected:
    ConsoleCapture console;
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();

    PresetFileTest() { std::filesystem::create_directories(folder); }
    ~PresetFileTest() override { std::filesystem::remove_all(folder); }
};

TEST_F(PresetFileTest, FilesOfEveryVersionHaveTheirSizes) {
    const auto file7 = Config7::encode();
    // Size arithmetic: 22 + 6 × 3646 + 323 = 22221. Version 6 is 22 + 6 × 3610 + 323 = 22005.
    // Version 5 is 22 + 6 × 3508 + 323 = 21393.
    EXPECT_EQ(file7.size(), 22221U);
    EXPECT_EQ(downgrade(file7, 6).size(), 22005U);
    EXPECT_EQ(downgrade(file7, 5).size(), 21393U);
    // Five fixed signature bytes come first, followed by the version byte 7.
    EXPECT_EQ(Bytes(file7.begin(), file7.begin() + 6), hex("54 55 4E 45 52 07"));
}

TEST_F(PresetFileTest, SavingAndLoadingRestoresTheModesSourceSwitchesAndNames) {
    StoreFiller(11).fill();
    const StoreSnapshot saved;
    const auto path = (folder / "tuning.tuner").string();
    ASSERT_TRUE(Config7::save(path).ok());
    std::string error;
    // Reading the saved file back gives exactly the bytes encode produces, so save writes encode's
    // output and nothing else.
    EXPECT_EQ(Config::readFile(path, error), Config7::encode());

    DataCenter::modes = {};
    DataCenter::source = 0;
    DataCenter::inputNames = {};
    DataCenter::outputNames = {};
    DataCenter::savedModes = 0;
    // Inverting the flag means the later check proves that the load restored it, rather than
    // leaving it unchanged.
    DataCenter::bluetoothSlave = !saved.bluetoothSlave;
    DataCenter::eqValidNumbers[0] = 3;

    EXPECT_TRUE(Config::load(path).ok());
    EXPECT_EQ(DataCenter::modes, saved.modes);
    EXPECT_EQ(DataCenter::source, saved.source);
    EXPECT_EQ(DataCenter::bluetoothSlave, saved.bluetoothSlave);
    EXPECT_EQ(DataCenter::savedModes, saved.savedModes);
    EXPECT_EQ(DataCenter::inputNames, saved.inputNames);
    EXPECT_EQ(DataCenter::outputNames, saved.outputNames);
    EXPECT_EQ(DataCenter::eqValidNumbers[0], 3);  // kept in the file, never applied
}

TEST_F(PresetFileTest, FieldsSitAtTheirOffsets) {
    auto& mode = DataCenter::modes[1];
    mode.volumes[2] = -1250;
    mode.equalizers[15][35].gain = -1;
    mode.equalizers[15][35].q = 12;
    mode.equalizers[15][35].frequency = 0x1234;
    mode.highLevelInputs[0].phase = 1;
    mode.highLevelRoutes[0][0] = 0;
    mode.highLevelRoutes[0][1] = 100;
    mode.mixMap[5] = 255;
    mode.panoramic.dBass.limit = -10;
    DataCenter::outputNames[0] = "ABCDEFGHIJKL";
    const auto file = Config7::encode();
    const auto at = [&](std::size_t offset, std::size_t size) {
        return Bytes(file.begin() + static_cast<std::ptrdiff_t>(offset),
                     file.begin() + static_cast<std::ptrdiff_t>(offset + size));
    };
    const std::size_t block1 = header + block7;
    // Byte 0 of each mode block is the slot's number. Multibyte values are big-endian: -1250 is
    // 0xFB1E, because 65536 - 1250 = 64286.
    EXPECT_EQ(file[block1], 1);
    EXPECT_EQ(at(block1 + 1 + 2 * 2, 2), hex("FB 1E"));
    // Equalizers start at block offset 257, with 180 bytes per channel. Within a channel, the 36
    // two-byte gains come first, then the 36 one-byte Qs at +72, then the 36 two-byte frequencies
    // at +108.
    EXPECT_EQ(at(block1 + 257 + 180 * 15 + 2 * 35, 2), hex("FF FF"));
    EXPECT_EQ(at(block1 + 257 + 180 * 15 + 72 + 35, 1), hex("0C"));
    EXPECT_EQ(at(block1 + 257 + 180 * 15 + 108 + 2 * 35, 2), hex("12 34"));
    EXPECT_EQ(at(block1 + 3146, 2), hex("80 E4"));
    // The mix map starts at block offset 3498, one byte per entry.
    EXPECT_EQ(at(block1 + 3498 + 5, 1), hex("FF"));
    // The panoramic settings start at block offset 3610. The limit of -10 is stored at +6 as the
    // byte 0xF6, since 256 - 10 = 246.
    EXPECT_EQ(at(block1 + 3610 + 6, 1), hex("F6"));
    // Output names sit 163 bytes into the tail with ten bytes for each name. The 12-letter name is
    // stored as its first ten letters, which is why it loads back truncated.
    EXPECT_EQ(at(tail7 + 163, 10), hex("41 42 43 44 45 46 47 48 49 4A"));

    DataCenter::modes = {};
    // Loads from the byte buffer directly, without going through a file.
    ASSERT_TRUE(Config::load(file).ok());
    EXPECT_EQ(DataCenter::modes[1].volumes[2], -1250);
    EXPECT_EQ(DataCenter::modes[1].panoramic.dBass.limit, -10);
    EXPECT_EQ(DataCenter::outputNames[0], "ABCDEFGHIJ");
}

TEST_F(PresetFileTest, TheSlotActiveBeforeTheLoadStaysActiveWithTheFilesValues) {
    StoreFiller(3).fill();
    const auto file = Config7::encode();
    const auto fileSlot3 = DataCenter::modes[3];
    DataCenter::modes = {};
    // Slot 3 is the active slot before the load. The load must keep modeIndex at 3 and replace
    // activeMode with slot 3 as the file has it.
    DataCenter::selectMode(3);
    DataCenter::activeMode.delays[0] = 4321;  // an unsaved edit, dropped by the load
    ASSERT_TRUE(Config::load(file).ok());
    EXPECT_EQ(DataCenter::modeIndex, 3);
    EXPECT_EQ(DataCenter::activeMode, fileSlot3);
}

TEST_F(PresetFileTest, OlderVersionsKeepWhatTheyDoNotCarry) {
    StoreFiller(5).fill();
    const auto file7 = Config7::encode();
    const auto fileModes = DataCenter::modes;
    StoreFiller(6).fill();
    const auto heldModes = DataCenter::modes;

    // Version 6 carries no panoramic settings, so each slot keeps the panoramic values held before
    // the load and takes everything else from the file.
    ASSERT_TRUE(Config::load(downgrade(file7, 6)).ok());
    for (int k = 0; k < modeCount; ++k) {
        auto expected = fileModes[k];
        expected.panoramic = heldModes[k].panoramic;
        EXPECT_EQ(DataCenter::modes[k], expected) << "version 6, slot " << k;
    }

    // The store is reset to the held values so that fields a version-5 file lacks can be told
    // apart from fields it loaded.
    DataCenter::modes = heldModes;
    ASSERT_TRUE(Config::load(downgrade(file7, 5)).ok());
    for (int k = 0; k < modeCount; ++k) {
        auto expected = fileModes[k];
        expected.panoramic = heldModes[k].panoramic;
        expected.mixMap = heldModes[k].mixMap;
        expected.mixRoutes = heldModes[k].mixRoutes;
        expected.mixInputs = heldModes[k].mixInputs;
        EXPECT_EQ(DataCenter::modes[k], expected) << "version 5, slot " << k;
    }
}

TEST_F(PresetFileTest, FilesThatAreNoPresetOrOfAnotherVersionChangeNothing) {
    auto file = Config7::encode();
    // A version byte of 8 is rejected as not a preset, the same as a wrong signature or an empty
    // buffer. A path that cannot be read gives unreadable instead. None of these loads may touch
    // the store.
    file[5] = 8;
    StoreFiller(2).fill();
    const StoreSnapshot before;
    EXPECT_EQ(Config::load(file).outcome, LoadResult::notPreset);
    file[0] = 'X';
    file[5] = 7;
    EXPECT_EQ(Config::load(file).outcome, LoadResult::notPreset);
    EXPECT_EQ(Config::load(Bytes{}).outcome, LoadResult::notPreset);
    EXPECT_EQ(Config::load((folder / "missing.tuner").string()).outcome, LoadResult::unreadable);
    EXPECT_TRUE(StoreSnapshot() == before);
}

TEST_F(PresetFileTest, ATruncatedFileOfAnyLengthFailsAndChangesNothing) {
    StoreFiller(9).fill();
    const auto file = Config7::encode();
    StoreFiller(10).fill();
    const StoreSnapshot before;
    // Every one of the 22221 shorter prefixes must fail without changing the store. This means a
    // load may not apply any part of a file before it knows the whole file is there.
    for (std::size_t length = 0; length < file.size(); ++length) {
        const auto result = Config::load(std::span(file).first(length));
        ASSERT_FALSE(result.ok()) << length;
        ASSERT_TRUE(StoreSnapshot() == before) << length;
    }
    // A prefix of 21300 bytes has a valid header, so it is reported as damaged rather than
    // notPreset.
    EXPECT_EQ(Config::load(std::span(file).first(21300)).outcome, LoadResult::damaged);
}

TEST_F(PresetFileTest, ValuesThatWouldIndexPastAListFailTheLoad) {
    const auto file = Config7::encode();
    const StoreSnapshot before;
    // Each offset points to a byte holding an index: the mode number of block 2, the first mix-map
    // entry of block 4, and byte +2 of the panoramic settings of block 5. Writing 16 into it makes
    // the load fail, and the error must name that offset.
    const std::vector<std::pair<std::string, std::size_t>> fields = {
        {"mode number", header + 2 * block7},
        {"mix source", header + 4 * block7 + 3498 + 1},
        {"bass channel", header + 5 * block7 + 3610 + 2},
    };
    for (const auto& [what, offset] : fields) {
        auto damaged = file;
        damaged[offset] = 16;
        const auto result = Config::load(damaged);
        EXPECT_EQ(result.outcome, LoadResult::damaged) << what;
        EXPECT_NE(result.error.find("byteOffset: " + std::to_string(offset)), std::string::npos)
            << result.error;
    }
    auto badName = file;
    // An 0xFF byte inside the names area of the tail also makes the file damaged.
    badName[tail7 + 3] = 0xFF;
    EXPECT_EQ(Config::load(badName).outcome, LoadResult::damaged);
    EXPECT_TRUE(StoreSnapshot() == before);
}

TEST_F(PresetFileTest, SavingReplacesTheTargetAndAFailedSaveLeavesNothingBehind) {
    const auto path = folder / "tuning.tuner";
    {
        std::ofstream old(path);
        old << "old";
    }
    ASSERT_TRUE(Config7::save(path.string()).ok());
    EXPECT_EQ(std::filesystem::file_size(path), 22221U);
    // The old file is replaced, and exactly one file remains in the folder, so no temporary file
    // is left beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

    const auto unreachable = folder / "no such folder" / "tuning.tuner";
    const auto result = Config7::save(unreachable.string());
    EXPECT_FALSE(result.ok());
    EXPECT_FALSE(result.error.empty());
    // A save into a folder that does not exist returns an error text, and the folder still holds
    // only the earlier file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);
}

}  // namespace
