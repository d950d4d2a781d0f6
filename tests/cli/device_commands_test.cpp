/*
 * Runs the command-line front end through scan, pull and push against the demo processor, with the
 * fixture supplying time and the password. Each Cli gets an Environment whose runUntil advances a
 * ManualScheduler in 10 ms steps, so waits end at once while the clock still records how long a
 * session took. The password callback reads the fixture's optional at the moment it is called, so
 * a test can change or reset it before a run and that run sees the new value. Output and errors go
 * to string streams that run() empties first, so each check sees only the latest command.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "cli/cli.h"
#include "cli/password_source.h"
#include "core/base/console_capture.h"
#include "core/base/manual_scheduler.h"
#include "core/files/config.h"
#include "core/files/config7.h"
#include "core/store/data_center.h"
#include "link/ble_plugin.h"
#include "support/store_filler.h"

namespace {

// The commands that talk to a processor, against the virtual one, on the manual clock.
class DeviceCommandsTest : public ::testing::Test {
protected:
    // Each test gets its own folder, named after the test, under the gtest temporary directory; it
    // is created here and removed with everything in it afterwards.
    DeviceCommandsTest() { std::filesystem::create_directories(folder); }
    ~DeviceCommandsTest() override { std::filesystem::remove_all(folder); }

    Cli::Environment environment() {
        Cli::Environment env;
        // Polls done() and moves the manual clock on by 10 ms until done() holds or 120000 ms of
        // simulated time have passed, so a session that never finishes still returns.
        env.runUntil = [this](const std::function<bool()>& done) {
            const auto limit = clock.now() + 120000;
            while (!done() && clock.now() < limit) {
                clock.advance(10);
            }
        };
        // Returns the password as it is at call time; when it is empty, problem is also filled
        // with the message naming the environment variable, which
        // FailuresEndWithStatusOneAndAReason looks for.
        env.password = [this](std::string& problem) {
            if (!password) {
                problem = "the processor asks for its password: set KESTOVAR_PASSWORD";
            }
            return password;
        };
        return env;
    }

    // Both streams are emptied first, so checks on out and err see only this command; the exit
    // status is passed back unchanged.
    int run(const std::vector<std::string>& arguments) {
        out.str("");
        err.str("");
        return cli.run(arguments);
    }
    std::string path(const std::string& name) const { return (folder / name).string(); }
    void write(const std::string& name, const std::string& text) const {
        std::ofstream(path(name), std::ios::binary) << text;
    }

    // Members are constructed in declaration order, so out and err exist before cli is handed them
    // below.
    ManualScheduler clock;
    ConsoleCapture console;
    std::ostringstream out;
    std::ostringstream err;
    // The demo processor accepts this value; FailuresEndWithStatusOneAndAReason shows 111111 being
    // refused.
    std::optional<std::uint32_t> password = 123456;
    Cli cli{out, err, environment()};
    std::filesystem::path folder = std::filesystem::path(::testing::TempDir()) /
                                   ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(DeviceCommandsTest, ScanListsTheProcessorOnce) {
    ASSERT_EQ(run({"scan", "--demo", "--seconds", "2"}), 0) << err.str();
    EXPECT_EQ(out.str(), "KESTOVAR DSP-16 Demo\tDE:AD:00:00:00:16\n");
}

TEST_F(DeviceCommandsTest, PullWritesTheProcessorsSettings) {
    ASSERT_EQ(run({"pull", "--demo", path("pulled.tuner")}), 0) << err.str();
    EXPECT_NE(err.str().find("authenticated"), std::string::npos);
    EXPECT_NE(err.str().find("image 100 %"), std::string::npos);
    // The modes are cleared so the check on the bass block can only pass if loading the pulled
    // file set it.
    DataCenter::modes = {};
    ASSERT_TRUE(Config::load(path("pulled.tuner")).ok());
    EXPECT_EQ(DataCenter::outputNames[9], "Sub L");
    EXPECT_EQ(DataCenter::modes[1].panoramic.dBass.isOn, 1);  // the surround/bass block came too
}

TEST_F(DeviceCommandsTest, PushThenPullRoundTrips) {
    StoreFiller(8).fill();
    ASSERT_TRUE(Config7::save(path("in.tuner")).ok());
    // The encoding of the filled store, kept to compare with what the processor sends back.
    const auto pushed = Config7::encode();

    ASSERT_EQ(run({"push", "--demo", path("in.tuner"), "--pull", path("out.tuner")}), 0)
        << err.str();
    // Progress on stderr must reach the last of the eight slices and then report the import.
    EXPECT_NE(err.str().find("slice 8/8"), std::string::npos);
    EXPECT_NE(err.str().find("imported"), std::string::npos);
    std::string error;
    const auto pulled = Config::readFile(path("out.tuner"), error);
    ASSERT_TRUE(pulled.has_value());
    // The band limits at offset 6 are the processor's; everything after them came back as sent.
    EXPECT_EQ(Bytes(pulled->begin() + 22, pulled->end()), Bytes(pushed.begin() + 22, pushed.end()));
}

TEST_F(DeviceCommandsTest, FailuresEndWithStatusOneAndAReason) {
    password = 111111;
    EXPECT_EQ(run({"pull", "--demo", path("x.tuner")}), 1);
    EXPECT_NE(err.str().find("wrong password"), std::string::npos);

    password.reset();
    EXPECT_EQ(run({"pull", "--demo", path("x.tuner")}), 1);
    EXPECT_NE(err.str().find("KESTOVAR_PASSWORD"), std::string::npos);

    password = 123456;
    EXPECT_EQ(run({"push", "--demo", path("missing.tuner")}), 1) << err.str();
    EXPECT_NE(
        err.str().find("cannot read " + path("missing.tuner") + ": No such file or directory"),
        std::string::npos);
    // None of the failed pulls above may have created the output file.
    EXPECT_FALSE(std::filesystem::exists(path("x.tuner")));

    // Status 2 marks bad usage: neither --demo nor --device, or both at once; --device alone is
    // valid usage and fails later with 1.
    EXPECT_EQ(run({"pull", path("x.tuner")}), 2);
    EXPECT_EQ(run({"pull", "--demo", "--device", "A", path("x.tuner")}), 2);
    EXPECT_EQ(run({"pull", "--device", "A", path("x.tuner")}), 1);  // no radio here
}

// Ctrl-C while the third slice is on its way: that slice is finished, no other follows, and the
// user is told that the processor holds part of the preset.
TEST_F(DeviceCommandsTest, AnInterruptedPushFinishesTheSliceInFlightAndSaysWhatTheProcessorHolds) {
    StoreFiller(8).fill();
    ASSERT_TRUE(Config7::save(path("in.tuner")).ok());
    auto env = environment();
    // Turns true once the progress line for slice 3 is on stderr, so the Cli sees the interruption
    // while that slice is in flight.
    env.interrupted = [this] { return err.str().find("slice 3/8") != std::string::npos; };
    Cli interrupted(out, err, env);
    EXPECT_EQ(interrupted.run({"push", "--demo", path("in.tuner")}), 1);
    EXPECT_NE(err.str().find("interrupted\nThe import stopped after slice 3 of 8: the processor "
                             "holds part of the preset. Import it again.\n"),
              std::string::npos)
        << err.str();
    EXPECT_EQ(err.str().find("slice 4/8"), std::string::npos);

    // Before the processor asked for anything, the session simply stops.
    err.str("");
    // Interrupted from the very first check, so no slice is sent and the partial-import message
    // must not appear.
    env.interrupted = [] { return true; };
    Cli early(out, err, env);
    EXPECT_EQ(early.run({"push", "--demo", path("in.tuner")}), 1);
    EXPECT_EQ(err.str().find("The import stopped"), std::string::npos);
}

// The frames go to stderr with --verbose, the password frame never.
TEST_F(DeviceCommandsTest, VerboseShowsTheFramesButNeverThePassword) {
    ASSERT_EQ(run({"pull", "--demo", path("pulled.tuner"), "--verbose"}), 0) << err.str();
    EXPECT_NE(err.str().find("SENDING: eef708"), std::string::npos);
    EXPECT_NE(err.str().find("write20Bytes: "), std::string::npos);
    EXPECT_NE(err.str().find("_handleValueChange "), std::string::npos);
    // Neither the password in decimal nor either of the other two strings may appear anywhere in
    // the verbose trace.
    for (const auto* secret : {"123456", "01e240", "eef0"}) {
        EXPECT_EQ(err.str().find(secret), std::string::npos) << secret;
    }
    // The same pull without --verbose prints no frames.
    ASSERT_EQ(run({"pull", "--demo", path("pulled.tuner")}), 0);
    EXPECT_EQ(err.str().find("SENDING"), std::string::npos);
}

TEST_F(DeviceCommandsTest, PushLooksAtItsFileBeforeConnecting) {
    write("notes.tuner", "hello");
    EXPECT_EQ(run({"push", "--demo", path("notes.tuner")}), 1);
    // The whole of stderr is this one line, so no connection message came before the file was
    // checked.
    EXPECT_EQ(err.str(), path("notes.tuner") + ": not a preset file\n");
}

// A radio whose processor never answers.
class SilentPlugin : public BlePlugin {
public:
    // Claims to be available and answers every other call with an empty QVariant, so a processor
    // seems to be there but never replies.
    QVariant invokeMethod(const QString& method, const QVariantMap&) override {
        return method == QLatin1String("isAvailable") ? QVariant(true) : QVariant();
    }
};

TEST_F(DeviceCommandsTest, SilenceEndsTheSessionAfterTenSeconds) {
    auto env = environment();
    env.radio = [] { return std::make_unique<SilentPlugin>(); };
    Cli silent(out, err, env);
    const auto start = clock.now();
    EXPECT_EQ(silent.run({"pull", "--device", "AA:BB", path("x.tuner")}), 1);
    EXPECT_NE(err.str().find("no answer from the processor for 10 s"), std::string::npos);
    // The clock moves in 10 ms steps, so the session must end between ten and eleven seconds after
    // it began.
    EXPECT_GE(clock.now() - start, 10000);
    EXPECT_LE(clock.now() - start, 11000);
}

TEST(PasswordSource, APasswordInTheEnvironmentThatIsNotSixDigitsSaysSo) {
    // Too short, too long, a non-digit, empty: each is refused with the same message.
    for (const auto* value : {"12345", "1234567", "12345a", ""}) {
        ::setenv(PasswordSource::variable, value, 1);
        std::string problem;
        EXPECT_EQ(PasswordSource::read(problem), std::nullopt) << value;
        EXPECT_EQ(problem, "KESTOVAR_PASSWORD must be six digits") << value;
    }
    ::setenv(PasswordSource::variable, "012345", 1);
    std::string problem;
    EXPECT_EQ(PasswordSource::read(problem), 12345U);
    ::unsetenv(PasswordSource::variable);
}

TEST(PasswordSource, AcceptsSixDigits) {
    // parse needs exactly six digits, so 1234 is refused even though it is a number.
    EXPECT_EQ(PasswordSource::parse("001234"), 1234U);
    EXPECT_EQ(PasswordSource::parse("1234"), std::nullopt);
    EXPECT_EQ(PasswordSource::parse("999999"), 999999U);
    EXPECT_EQ(PasswordSource::parse(""), std::nullopt);
    EXPECT_EQ(PasswordSource::parse("1234567"), std::nullopt);
    EXPECT_EQ(PasswordSource::parse("12a4"), std::nullopt);
}

}  // namespace
