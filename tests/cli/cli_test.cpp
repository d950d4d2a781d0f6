/*
 * Drives the command-line tool in-process through Cli with string streams, checking each exit
 * status and exact text. A status of 0 means success, 1 a file that cannot be read, written or
 * used, and 2 a usage error. Most tests fill or edit the global DataCenter, save a preset into a
 * per-test temporary folder, then clear DataCenter::modes so that what commands print or write
 * must come from the file. Round trips (dump then from-json, eq-export then eq-import) compare
 * bytes or text. Failing runs also check that no output file appeared.
 */
#include "cli/cli.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include "core/base/console_capture.h"
#include "core/files/config.h"
#include "core/files/config7.h"
#include "core/protocol/message2/load_message.h"
#include "core/store/data_center.h"
#include "support/measurement_export.h"
#include "support/store_filler.h"
#include "support/synthetic_impulse.h"
#include "support/synthetic_room.h"

namespace {

using Json = nlohmann::ordered_json;

// Each test gets a folder named after itself under the test temp directory. It is created when the
// fixture is built and removed with everything in it afterwards.
class CliTest : public ::testing::Test {
protected:
    // folder is already set here, because members are initialised before the constructor body
    // runs.
    CliTest() { std::filesystem::create_directories(folder); }
    ~CliTest() override { std::filesystem::remove_all(folder); }

    // Both streams are emptied first so each check sees only this command's output, and a new Cli
    // is made for every call.
    int run(std::vector<std::string> arguments) {
        out.str("");
        err.str("");
        return Cli(out, err).run(arguments);
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }
    // A file that cannot be read compares as empty Bytes instead of failing the test on the spot.
    Bytes read(const std::string& name) const {
        std::string error;
        return Config::readFile(path(name), error).value_or(Bytes{});
    }

    ConsoleCapture console;
    std::ostringstream out;
    std::ostringstream err;
    // Named after the running test, so tests never share files.
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(CliTest, DumpThenFromJsonWritesTheSameFile) {
    // Gives the store non-default contents, so the round trip checks real values and not just
    // defaults.
    StoreFiller(21).fill();
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    const auto original = read("a.tuner");
    // Cleared so the dump can only reflect the file.
    DataCenter::modes = {};

    ASSERT_EQ(run({"dump", path("a.tuner")}), 0) << err.str();
    const auto dumped = Json::parse(out.str());
    EXPECT_EQ(dumped["version"], 7);
    EXPECT_EQ(dumped["modes"].size(), 6U);
    // An equalizer band dumps as four numbers; this one is channel 15, band 35.
    EXPECT_EQ(dumped["modes"][0]["equalizers"][15][35].size(), 4U);
    EXPECT_EQ(dumped["modes"][0]["panoramic"]["surround"].size(), 24U);
    EXPECT_TRUE(dumped["modes"][0]["noises"][0]["standby"].is_boolean());
    write("a.json", out.str());

    // Cleared again so from-json starts from an empty store rather than the one dumped.
    DataCenter::modes = {};
    ASSERT_EQ(run({"from-json", path("a.json"), path("b.tuner")}), 0) << err.str();
    // Byte for byte the file the dump came from.
    EXPECT_EQ(read("b.tuner"), original);
}

TEST_F(CliTest, FromJsonKeepsDefaultsForMissingKeys) {
    // A version of 99 is no error, and every absent key keeps its default, so the output equals an
    // encode of the store as it stands.
    write("empty.json", "{\"version\": 99}");
    ASSERT_EQ(run({"from-json", path("empty.json"), path("out.tuner")}), 0) << err.str();
    EXPECT_EQ(read("out.tuner"), Config7::encode());
}

TEST_F(CliTest, FromJsonNamesTheKeyThatIsWrong) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {R"({"colour": 1})", "colour: unknown key"},
        {R"({"source": "2"})", "source: expected an integer"},
        {R"({"source": 256})", "source: 256 does not fit"},
        // Above the largest signed 64-bit number: fits no field, rather than wrapping to -1.
        {R"({"modes": [{"masterVolume": 18446744073709551615}, {}, {}, {}, {}, {}]})",
         "modes[0].masterVolume: 18446744073709551615 does not fit (-128 to 127)"},
        {R"({"source": 9223372036854775808})", "source: 9223372036854775808 does not fit"},
        {R"({"bluetoothSlave": 1})", "bluetoothSlave: expected true or false"},
        {R"({"inputNames": ["ABCDEFGHIJK","","","","","","","","","","","","","","",""]})",
         "inputNames[0]: longer than 10 bytes"},
        {R"({"outputNames": []})", "outputNames: expected 16 entries"},
        {R"({"modes": [{"volumes": [0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,40000]}, {}, {}, {}, {}, {}]})",
         "modes[0].volumes[15]: 40000 does not fit"},
        {R"({"modes": [{}, {"mixMap": [0,1,2,3,4,16]}, {}, {}, {}, {}]})",
         "modes[1].mixMap[5]: 16 does not fit (0 to 15 or 255)"},
        {R"({"modes": [{}, {}, {"highLevelRoutes": [[128,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0]]}, {}, {}, {}]})",
         "modes[2].highLevelRoutes: expected 16 entries"},
        {R"({"modes": [{}, {}, {}, {"panoramic": {"dBass": {"limit": -129}}}, {}, {}]})",
         "modes[3].panoramic.dBass.limit: -129 does not fit"},
        {R"({"modes": [{}, {}, {}, {}, {"noises": [{"standby": 1}, {}, {}]}, {}]})",
         "modes[4].noises[0].standby: expected true or false"},
        {R"({"modes": [{}, {}, {}, {}, {}, {"equalizers": 3}]})",
         "modes[5].equalizers: expected a list"},
        {R"([1, 2])", "document: expected an object"},
    };
    // Every bad document must exit 1, name the path of the offending key in err, and leave no
    // output file behind.
    for (const auto& [json, message] : cases) {
        write("bad.json", json);
        EXPECT_EQ(run({"from-json", path("bad.json"), path("bad.tuner")}), 1) << json;
        EXPECT_NE(err.str().find(message), std::string::npos) << err.str();
        EXPECT_FALSE(std::filesystem::exists(path("bad.tuner"))) << json;
    }
    // Truncated JSON is a parse failure, also exit 1.
    write("broken.json", "{\"source\": ");
    EXPECT_EQ(run({"from-json", path("broken.json"), path("bad.tuner")}), 1);
}

TEST_F(CliTest, ConvertWritesOlderFilesAsVersionSeven) {
    StoreFiller(4).fill();
    auto file = Config7::encode();
    // Byte 5 holds the version; it is set to 6 before the file is cut.
    file[5] = 6;
    // A version-6 file is the version-7 one without the surround/bass blocks.
    Bytes file6(file.begin(), file.begin() + 22);
    for (int k = 0; k < 6; ++k) {
        // Each of the six mode blocks is 3646 bytes in version 7. Only its first 3610 are kept,
        // dropping 36 bytes per mode. The version-6 file is therefore 216 bytes shorter.
        const auto block = file.begin() + 22 + k * 3646;
        file6.insert(file6.end(), block, block + 3610);
    }
    // 22 + 6 × 3646 = 21898, the first byte after the mode blocks; the tail is copied whole.
    file6.insert(file6.end(), file.begin() + 21898, file.end());
    std::ofstream(path("old.tuner"), std::ios::binary)
        .write(reinterpret_cast<const char*>(file6.data()),
               static_cast<std::streamsize>(file6.size()));

    ASSERT_EQ(run({"convert", path("old.tuner"), path("new.tuner")}), 0) << err.str();
    const auto converted = read("new.tuner");
    // A full-size version-7 file again, with byte 5 set back to 7.
    ASSERT_EQ(converted.size(), 22221U);
    EXPECT_EQ(converted[5], 7);
}

TEST_F(CliTest, DecodeImagePrintsTheStoreAfterTheImage) {
    Bytes image(LoadMessage::payloadSize, 0);
    // Byte 1 holds the protocol version; the test expects 2 back.
    image[1] = 2;
    // Bytes 6 and 7 hold the year, high byte first, and bytes 8 and 9 the month and day, as the
    // activationTime check shows.
    image[6] = 0x07;
    image[7] = 0xE9;
    image[8] = 1;
    image[9] = 2;
    // The last byte is the mode index, so activeMode must equal modes[3].
    image[LoadMessage::payloadSize - 1] = 3;
    std::ofstream(path("image.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));

    ASSERT_EQ(run({"decode-image", path("image.bin")}), 0) << err.str();
    const auto json = Json::parse(out.str());
    EXPECT_EQ(json["protocolVersion"], 2);
    EXPECT_EQ(json["activationTime"], "2025-01-02 00:00:00");
    EXPECT_EQ(json["modeIndex"], 3);
    EXPECT_EQ(json["activeMode"], json["modes"][3]);
    for (const auto* key :
         {"routeEditable", "eqLinkForced", "surroundCapable", "bassCapable", "mutes", "tests",
          "masks", "eqBandCount", "eqValidNumbers", "reserveFlags", "source", "bluetoothSlave",
          "savedModes", "inputNames", "outputNames"}) {
        EXPECT_TRUE(json.contains(key)) << key;
    }

    // One byte short of payloadSize must fail with exit 1, and the message must give the byte
    // offset.
    image.pop_back();
    std::ofstream(path("short.bin"), std::ios::binary)
        .write(reinterpret_cast<const char*>(image.data()),
               static_cast<std::streamsize>(image.size()));
    EXPECT_EQ(run({"decode-image", path("short.bin")}), 1);
    EXPECT_NE(err.str().find("byteOffset"), std::string::npos);
}

TEST_F(CliTest, ImportSlicesPrintsEightFrames) {
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    ASSERT_EQ(run({"import-slices", path("a.tuner"), "--protocol", "3"}), 0) << err.str();
    std::istringstream lines(out.str());
    std::vector<std::string> frames;
    for (std::string line; std::getline(lines, line);) {
        frames.push_back(line);
    }
    ASSERT_EQ(frames.size(), 8U);
    // The first frame is 3055 + 5 bytes, printed as two hex digits each: 6120 characters.
    EXPECT_EQ(frames[0].size(), 2 * (3055U + 5));
    EXPECT_EQ(frames[7].size(), 2 * (325U + 5));
    EXPECT_EQ(frames[0].substr(0, 10), "fa0bf0f502");
}

TEST_F(CliTest, ResponsePrintsTheCurveOfOneChannelInOneMode) {
    // The fields run enabled, gain in hundredths of a dB, frequency in Hz, and Q in tenths, as the
    // eq-export test shows. This band is a 6 dB peak at 1000 Hz with Q 7.
    DataCenter::modes[4].equalizers[9][19] = {1, 600, 1000, 70};
    // High-pass at 20 Hz with slope 0 (off), low-pass at 20000 Hz at -24 dB/octave.
    DataCenter::modes[4].crossOvers[9] = {20, 0, 20000, -24};
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    DataCenter::modes = {};

    ASSERT_EQ(run({"response", path("a.tuner"), "--mode", "4", "--channel", "9"}), 0) << err.str();
    std::istringstream lines(out.str());
    std::vector<std::string> points;
    for (std::string line; std::getline(lines, line);) {
        points.push_back(line);
    }
    // 1024 points, the first at 20 Hz.
    ASSERT_EQ(points.size(), 1024U);
    EXPECT_NEAR(std::stod(points[0]), 20.0, 1e-9);
    const auto comma = points[579].find(',');
    // Point 579 sits near the 6 dB peak, reading 5.993 dB.
    EXPECT_NEAR(std::stod(points[579].substr(comma + 1)), 5.993, 0.001);
    // Seventeen significant digits.
    EXPECT_EQ(points[579].substr(0, comma).size(), 18U);

    // Modes run 0 to 5 and channels 0 to 15; anything beyond is a usage error, exit 2.
    EXPECT_EQ(run({"response", path("a.tuner"), "--mode", "6", "--channel", "9"}), 2);
    EXPECT_EQ(run({"response", path("a.tuner"), "--channel", "16", "--mode", "0"}), 2);
    // The options may come in either order.
    EXPECT_EQ(run({"response", path("a.tuner"), "--channel", "1", "--mode", "0"}), 0);
}

// The names the window shows pick the same curve as the 0-based numbers; a name it does not show
// is a usage error that lists what is accepted.
TEST_F(CliTest, ResponseTakesTheModeAndChannelNamesTheWindowShows) {
    StoreFiller(8).fill();
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    ASSERT_EQ(run({"response", path("a.tuner"), "--mode", "2", "--channel", "9"}), 0) << err.str();
    const auto expected = out.str();
    // These show that mode and channel really change the curve, so the equalities below mean
    // something.
    ASSERT_EQ(run({"response", path("a.tuner"), "--mode", "3", "--channel", "9"}), 0);
    ASSERT_NE(out.str(), expected);
    ASSERT_EQ(run({"response", path("a.tuner"), "--mode", "2", "--channel", "10"}), 0);
    ASSERT_NE(out.str(), expected);

    // The output's own name, as the export prints it, is taken too.
    ASSERT_FALSE(DataCenter::outputNames[9].empty());
    // Mode 3 is index 2. Channels run 1L, 1R, 2L, …, so index 9 is 5R. Names match in any case,
    // and the output's own name works too.
    const std::vector<std::pair<std::string, std::string>> same = {
        {"Mode 3", "5R"},
        {"mode 3", "5r"},
        {"MODE 3", "9"},
        {"2", "5R"},
        {"2", DataCenter::outputNames[9]}};
    for (const auto& [mode, channel] : same) {
        EXPECT_EQ(run({"response", path("a.tuner"), "--channel", channel, "--mode", mode}), 0)
            << err.str();
        EXPECT_EQ(out.str(), expected) << mode << " " << channel;
    }

    const std::vector<std::tuple<std::string, std::string, std::string>> wrong = {
        {"Mode 7", "1L",
         "unknown mode 'Mode 7': --mode takes 0 to 5 or one of Mode 1, Mode 2, Mode 3, Mode 4, "
         "Mode 5, Mode 6 (in any case)\n"},
        {"0", "9L",
         "unknown channel '9L': --channel takes 0 to 15 or one of 1L, 1R, 2L, 2R, 3L, 3R, 4L, "
         "4R, 5L, 5R, 6L, 6R, 7L, 7R, 8L, 8R (in any case) or the outputs' own names, "},
    };
    for (const auto& [mode, channel, message] : wrong) {
        EXPECT_EQ(run({"response", path("a.tuner"), "--mode", mode, "--channel", channel}), 2);
        // rfind at position 0 checks that err starts with the message; the outputs' own names that
        // follow depend on the fill.
        EXPECT_EQ(err.str().rfind("kestovar-cli response: " + message, 0), 0U) << err.str();
        EXPECT_EQ(out.str(), "");
    }
}

// A filter list out of one preset and into another: the bands come back, what cannot be placed
// is said, and a list of which nothing can be placed writes nothing.
TEST_F(CliTest, FilterListsGoOutOfAndIntoAPreset) {
    // A -3.25 dB peak at 64 Hz with Q 4.5 on channel 6, which is 4L.
    DataCenter::modes[2].equalizers[6][4] = {1, -325, 64, 45};
    DataCenter::modes[2].equalizers[6][20] = {1, 600, 950, 12};
    // High-pass at 80 Hz at -24 dB/octave; a slope of 0 prints as low-pass off.
    DataCenter::modes[2].crossOvers[6] = {80, -24, 20000, 0};
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    DataCenter::modes = {};

    ASSERT_EQ(run({"eq-export", path("a.tuner"), "--mode", "Mode 3", "--channel", "4L"}), 0)
        << err.str();
    EXPECT_EQ(out.str(),
              "# 4L, Mode 3; high-pass 80 Hz at -24 dB/octave; low-pass off\n"
              "Filter 1: ON PK Fc 64 Hz Gain -3.25 dB Q 4.5\n"
              "Filter 2: ON PK Fc 950 Hz Gain 6 dB Q 1.2\n");
    write("filters.txt", out.str() + "Filter 3: ON HS Fc 8000 Hz Gain 2 dB Q 0.7\n");

    // Channel 7 is 4R. The shelf is reported and skipped, and the two peaks are placed.
    ASSERT_EQ(run({"eq-import", path("a.tuner"), "--mode", "2", "--channel", "7",
                   path("filters.txt"), path("b.tuner")}),
              0)
        << err.str();
    EXPECT_EQ(err.str(),
              "line 4: a filter of type HS cannot be placed; only peaking (PK) filters can\n"
              "placed 2 filters on 4R in Mode 3\n");
    ASSERT_EQ(run({"eq-export", path("b.tuner"), "--mode", "2", "--channel", "7"}), 0);
    EXPECT_NE(out.str().find("Filter 1: ON PK Fc 64 Hz Gain -3.25 dB Q 4.5\n"
                             "Filter 2: ON PK Fc 950 Hz Gain 6 dB Q 1.2\n"),
              std::string::npos);

    write("shelves.txt", "Filter 1: ON LS Fc 80 Hz Gain 3 dB Q 0.7\n");
    // When nothing in the list can be placed, the import fails with exit 1 and writes no file.
    EXPECT_EQ(run({"eq-import", path("a.tuner"), "--mode", "2", "--channel", "7",
                   path("shelves.txt"), path("c.tuner")}),
              1);
    EXPECT_FALSE(std::filesystem::exists(path("c.tuner")));
    // A missing --channel is a usage error.
    EXPECT_EQ(
        run({"eq-import", path("a.tuner"), "--mode", "2", path("filters.txt"), path("c.tuner")}),
        2);
    EXPECT_EQ(run({"eq-export", path("a.tuner"), "--mode", "2", "--channel", "16"}), 2);
}

// A measurement program's export: its header is one line of the report, a value that is not a
// number keeps its filter out and is named, frequencies beyond the limits (3e9 and 1e20 Hz as
// much as 50000 Hz, -50 Hz) are held at them, and the active band no filter takes is said to be
// set to 0 dB.
TEST_F(CliTest, AFilterImportSaysWhatItSkipsAndHoldsFrequenciesAtTheLimits) {
    // An active band that no imported filter replaces; the import sets it to 0 dB and says so.
    DataCenter::modes[0].equalizers[0][12] = {1, -300, 500, 20};
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    DataCenter::modes = {};
    write("export.txt", std::string(measurementExportHeader) +
                            "Filter  1: ON  PK       Fc   -50 Hz  Gain  -5.0 dB  Q  4.00\n"
                            "Filter  2: ON  PK       Fc   1000 Hz  Gain  nan dB  Q  2.00\n"
                            "Filter  3: ON  PK       Fc   3e9 Hz  Gain  -2.0 dB  Q  2.00\n"
                            "Filter  4: ON  PK       Fc   1e20 Hz  Gain  -3.0 dB  Q  2.00\n"
                            "Filter  5: ON  PK       Fc   50000 Hz  Gain  -4.0 dB  Q  2.00\n"
                            "Filter  6: OFF None\n");
    ASSERT_EQ(run({"eq-import", path("a.tuner"), "--mode", "0", "--channel", "0",
                   path("export.txt"), path("b.tuner")}),
              0)
        << err.str();
    // The unreadable gain is reported before the frequencies held at 20 Hz and 20000 Hz.
    EXPECT_EQ(err.str(),
              "6 lines that are not filters were skipped\n"
              "line 9: not placed: a value is not a number: Filter  2: ON  PK       Fc   1000 Hz  "
              "Gain  nan dB  Q  2.00\n"
              "line 8: frequency -50 Hz placed as 20 Hz\n"
              "line 10: frequency 3e+09 Hz placed as 20000 Hz\n"
              "line 11: frequency 1e+20 Hz placed as 20000 Hz\n"
              "line 12: frequency 50000 Hz placed as 20000 Hz\n"
              "1 active band of the output that no filter takes is set to 0 dB\n"
              "placed 4 filters on 1L in Mode 1\n");
    ASSERT_EQ(run({"eq-export", path("b.tuner"), "--mode", "0", "--channel", "0"}), 0);
    // The first line, the export's comment, is cut off. The three filters held at 20000 Hz keep
    // their own gains and Q.
    EXPECT_EQ(out.str().substr(out.str().find('\n') + 1),
              "Filter 1: ON PK Fc 20 Hz Gain -5 dB Q 4\n"
              "Filter 2: ON PK Fc 20000 Hz Gain -4 dB Q 2\n"
              "Filter 3: ON PK Fc 20000 Hz Gain -3 dB Q 2\n"
              "Filter 4: ON PK Fc 20000 Hz Gain -2 dB Q 2\n");
}

TEST_F(CliTest, VersionPrintsTheProjectVersion) {
    EXPECT_EQ(run({"--version"}), 0);
    // KESTOVAR_VERSION is a macro joined to the literal, so the test follows whatever the build
    // defines.
    EXPECT_EQ(out.str(), "kestovar-cli " KESTOVAR_VERSION "\n");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(run({"--help"}), 0);
    EXPECT_NE(out.str().find("kestovar-cli --version"), std::string::npos);
}

TEST_F(CliTest, UsageErrorsAndFailuresHaveTheirExitStatus) {
    // No command, an unknown one, a missing file argument and a non-numeric --protocol are all
    // usage errors.
    EXPECT_EQ(run({}), 2);
    EXPECT_EQ(run({"frobnicate"}), 2);
    EXPECT_EQ(run({"dump"}), 2);
    EXPECT_EQ(run({"import-slices", path("a.tuner"), "--protocol", "x"}), 2);
    EXPECT_EQ(run({"--help"}), 0);
    // Help for one command succeeds and prints its usage line.
    EXPECT_EQ(run({"dump", "--help"}), 0);
    EXPECT_NE(out.str().find("kestovar-cli dump FILE.tuner"), std::string::npos);

    // A readable file that is not a preset fails with exit 1, as does a missing one.
    write("text.tuner", "hello");
    EXPECT_EQ(run({"dump", path("text.tuner")}), 1);
    EXPECT_NE(err.str().find("not a preset file"), std::string::npos);
    EXPECT_EQ(run({"dump", path("missing.tuner")}), 1);
}

// A folder, a drive that fails while it is read, a missing file: every command that reads a
// file says so on one line and exits 1; none aborts.
TEST_F(CliTest, EveryFileReadEndsInAOneLineReason) {
    StoreFiller(2).fill();
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    // On Linux, reading /proc/self/mem from its start fails with an I/O error. That gives a read
    // failure that is neither a missing file nor a folder.
    const std::vector<std::pair<std::string, std::string>> files = {
        {folder.string(), "Is a directory"},
        {"/proc/self/mem", "Input/output error"},
        {path("absent.tuner"), "No such file or directory"},
    };
    for (const auto& [file, reason] : files) {
        const std::vector<std::vector<std::string>> commands = {
            {"dump", file},
            {"convert", file, path("out.tuner")},
            {"from-json", file, path("out.tuner")},
            {"decode-image", file},
            {"import-slices", file, "--protocol", "3"},
            {"response", file, "--mode", "0", "--channel", "0"},
            {"push", "--demo", file},
        };
        for (const auto& command : commands) {
            EXPECT_EQ(run(command), 1) << command[0] << " " << file;
            // Exactly one line on err, carrying the system's reason text, and nothing on out.
            EXPECT_EQ(err.str(), "cannot read " + file + ": " + reason + "\n") << command[0];
            EXPECT_EQ(out.str(), "") << command[0];
        }
    }
    // None of the failing commands created the output file.
    EXPECT_FALSE(std::filesystem::exists(path("out.tuner")));
}

// Bytes after a preset's end are ignored as before; dump and push say so.
TEST_F(CliTest, BytesAfterThePresetsEndAreReadWithAWarning) {
    StoreFiller(5).fill();
    auto bytes = Config7::encode();
    // Three bytes past the end of an otherwise valid preset.
    bytes.insert(bytes.end(), {1, 2, 3});
    std::ofstream(path("long.tuner"), std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
    EXPECT_EQ(run({"dump", path("long.tuner")}), 0);
    EXPECT_EQ(err.str(), "warning: " + path("long.tuner") +
                             " has 3 bytes after the preset's end; they are ignored\n");
    EXPECT_NE(out.str().find("\"version\": 7"), std::string::npos);
    // convert gives no warning and writes the preset without the extra bytes.
    EXPECT_EQ(run({"convert", path("long.tuner"), path("short.tuner")}), 0);
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(read("short.tuner").size(), bytes.size() - 3);
}

TEST_F(CliTest, SavingOverAReadOnlyPresetIsRefused) {
    StoreFiller(6).fill();
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    write("locked.tuner", "locked");
    // Only the owner may read; writing is refused.
    std::filesystem::permissions(path("locked.tuner"), std::filesystem::perms::owner_read);
    EXPECT_EQ(run({"convert", path("a.tuner"), path("locked.tuner")}), 1);
    EXPECT_EQ(err.str(), path("locked.tuner") + " is read-only\n");
    const auto kept = read("locked.tuner");
    // The refused save left the file's contents as they were.
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "locked");
}

// The automatic EQ on a room with modes: one line of figures, the output's bands replaced and
// nothing else in the file changed; unreadable files, no range and usage errors.
TEST_F(CliTest, AutoEqReplacesOnlyThatOutputsBandsAndSaysHowFarItGot) {
    // Band, crossover and volume on channel 5 of mode 1. These must survive the auto EQ, except
    // for the band.
    DataCenter::modes[1].equalizers[5][12] = {1, -300, 500, 20};
    DataCenter::modes[1].crossOvers[5] = {30, -24, 20000, 0};
    DataCenter::modes[1].volumes[5] = -250;
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    // A copy of the store before the run, compared after reloading b.tuner.
    const auto before = DataCenter::modes;
    write("room.txt", fitCases()[0].positions[0].text());

    ASSERT_EQ(run({"auto-eq", path("a.tuner"), "--mode", "1", "--channel", "5", "--measurement",
                   path("room.txt"), "--measured-flat", "--max-boost", "4", path("b.tuner")}),
              0)
        << err.str();
    const std::regex line(
        R"(error before (\d+\.\d\d) dB, after (\d+\.\d\d) dB; (\d+) bands; largest boost (\d+\.\d\d) dB\n)");
    std::smatch figures;
    const auto printed = out.str();
    ASSERT_TRUE(std::regex_match(printed, figures, line)) << printed;
    // The fit must lower the error and keep its largest boost within the 4 dB --max-boost allows.
    EXPECT_LT(std::stod(figures[2]), std::stod(figures[1]));
    EXPECT_LE(std::stod(figures[4]), 4.0);

    DataCenter::modes = {};
    ASSERT_TRUE(Config::load(read("b.tuner")).ok());
    auto after = DataCenter::modes;
    int active = 0;
    for (const auto& band : after[1].equalizers[5]) {
        active += band.enabled;
    }
    // The band count printed equals the bands enabled in the written file.
    EXPECT_EQ(active, std::stoi(figures[3]));
    // With that one equalizer put back, the whole store equals the copy, so crossovers, volumes
    // and other channels are untouched.
    after[1].equalizers[5] = before[1].equalizers[5];
    EXPECT_EQ(after, before);

    EXPECT_EQ(run({"auto-eq", path("a.tuner"), "--mode", "1", "--channel", "5", "--measurement",
                   path("missing.txt"), path("c.tuner")}),
              1);
    EXPECT_NE(err.str().find("missing.txt"), std::string::npos);
    // A range from 21000 to 30000 Hz lies outside the measurement, so the run fails with exit 1
    // and the exact message.
    EXPECT_EQ(run({"auto-eq", path("a.tuner"), "--mode", "1", "--channel", "5", "--measurement",
                   path("room.txt"), "--from", "21000", "--to", "30000", path("c.tuner")}),
              1);
    EXPECT_EQ(err.str(),
              "kestovar-cli auto-eq: no range to fit: the range lies outside the measurement or "
              "is too narrow\n");
    EXPECT_FALSE(std::filesystem::exists(path("c.tuner")));
    const auto room = path("room.txt");
    const auto out = path("c.tuner");
    // In order: no output file; no --measurement; zero bands; a fractional band count; --target
    // together with --target-level; --from above --to; a non-numeric --max-boost; the unknown
    // --boost; and channel 16.
    const std::vector<std::vector<std::string>> misuses = {
        {"--channel", "5", "--measurement", room},
        {"--channel", "5", out},
        {"--channel", "5", "--measurement", room, "--bands", "0", out},
        {"--channel", "5", "--measurement", room, "--bands", "2.5", out},
        {"--channel", "5", "--measurement", room, "--target", room, "--target-level", "2", out},
        {"--channel", "5", "--measurement", room, "--from", "500", "--to", "100", out},
        {"--channel", "5", "--measurement", room, "--max-boost", "lots", out},
        {"--channel", "5", "--measurement", room, "--boost", "3", out},
        {"--channel", "16", "--measurement", room, out},
    };
    for (const auto& misuse : misuses) {
        std::vector<std::string> arguments = {"auto-eq", path("a.tuner"), "--mode", "1"};
        arguments.insert(arguments.end(), misuse.begin(), misuse.end());
        // The argument before the last names the case in a failure message.
        EXPECT_EQ(run(arguments), 2) << misuse[misuse.size() - 2];
    }
    EXPECT_FALSE(std::filesystem::exists(out));
}

// A mid and a tweeter of the left side, the tweeter 0.8 ms nearer and wired the wrong way round:
// the table, the delays and polarities written, and nothing else changed; a buried impulse and
// misuse.
TEST_F(CliTest, AlignSetsTheDelaysAndPolaritiesThatMakeTheImpulsesArriveTogether) {
    // Channel 4 (3L) is band-passed from 400 to 3000 Hz, and channel 6 (4L) is high-passed at 3000
    // Hz with its low-pass off.
    DataCenter::modes[0].crossOvers[4] = {400, -24, 3000, -24};
    DataCenter::modes[0].crossOvers[6] = {3000, -24, 20000, 0};
    ASSERT_TRUE(Config7::save(path("a.tuner")).ok());
    const auto before = DataCenter::modes;
    // Arrivals of 3.1 ms and 2.3 ms, with the second inverted. The mid is 0.8 ms later, so the
    // tweeter takes the delay.
    SyntheticImpulse mid{400, 3000, 0.0031, false, 0, -6, 60};
    SyntheticImpulse tweeter{3000, 20000, 0.0023, true, 0, -6, 60};
    mid.seconds = tweeter.seconds = 0.25;
    write("mid.txt", impulseExport(mid.make()));
    write("tweeter.txt", impulseExport(tweeter.make()));

    ASSERT_EQ(run({"align", path("a.tuner"), "--mode", "0", "--impulse", "3L=" + path("mid.txt"),
                   "--impulse", "4L=" + path("tweeter.txt"), path("b.tuner")}),
              0)
        << err.str();
    // The confidences are those of the noise drawn: only their form is fixed.
    const std::regex table(
        "output       arrival ms confidence dB delay ms polarity\n"
        "3L                3\\.(099|100|101) +[0-9]{2}\\.[0-9]     0\\.00 normal\n"
        "4L                2\\.(299|300|301) +[0-9]{2}\\.[0-9]     0\\.80 inverted\n");
    EXPECT_TRUE(std::regex_match(out.str(), table)) << out.str();
    DataCenter::modes = {};
    ASSERT_TRUE(Config::load(read("b.tuner")).ok());
    auto after = DataCenter::modes;
    // 0.80 ms stored as 40 means one step is 0.02 ms.
    EXPECT_EQ(after[0].delays[6], 40);
    // A phase of 1 is the inverted polarity shown in the table.
    EXPECT_EQ(after[0].phases[6], 1);
    after[0].delays[6] = before[0].delays[6];
    after[0].phases[6] = before[0].phases[6];
    // Only 4L's delay and phase changed.
    EXPECT_EQ(after, before);

    // The same mid impulse buried in its noise. align refuses it with exit 1 and writes nothing.
    SyntheticImpulse buried{400, 3000, 0.003, false, 0, -6, 0.5};
    buried.seconds = 0.25;
    write("buried.txt", impulseExport(buried.make()));
    EXPECT_EQ(run({"align", path("a.tuner"), "--mode", "0", "--impulse", "3L=" + path("buried.txt"),
                   path("c.tuner")}),
              1);
    EXPECT_EQ(err.str(),
              "kestovar-cli align: 3L: the impulse is within 12 dB of its noise; nothing "
              "written\n");
    EXPECT_EQ(run({"align", path("a.tuner"), "--mode", "0", "--impulse",
                   "3L=" + path("missing.txt"), path("c.tuner")}),
              1);
    EXPECT_FALSE(std::filesystem::exists(path("c.tuner")));
    // No --impulse, an impulse with no output name, the unknown output 9Z, a negative --t0, and
    // mode 9 are all usage errors.
    for (const auto& misuse : std::vector<std::vector<std::string>>{
             {"--mode", "0", path("c.tuner")},
             {"--mode", "0", "--impulse", path("mid.txt"), path("c.tuner")},
             {"--mode", "0", "--impulse", "9Z=" + path("mid.txt"), path("c.tuner")},
             {"--mode", "0", "--impulse", "3L=" + path("mid.txt"), "--t0", "3L=-4",
              path("c.tuner")},
             {"--mode", "9", "--impulse", "3L=" + path("mid.txt"), path("c.tuner")},
         }) {
        std::vector<std::string> arguments = {"align", path("a.tuner")};
        arguments.insert(arguments.end(), misuse.begin(), misuse.end());
        EXPECT_EQ(run(arguments), 2) << misuse[misuse.size() - 2];
    }
}

}  // namespace
