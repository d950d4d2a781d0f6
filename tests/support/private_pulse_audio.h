#pragma once

// A PulseAudio daemon of the test's own, in a runtime folder of its own: a null sink ("loop")
// and a virtual source over its monitor ("mic"), which Qt lists as a microphone, so that what is
// played on the sink is what is recorded. The clients of the process find it through
// PULSE_SERVER; it is started before Qt Multimedia first looks for devices and stopped when the
// tests end.
#include <gtest/gtest.h>

#include <QAudioDevice>
#include <QMediaDevices>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

class PrivatePulseAudio : public ::testing::Environment {
public:
    static constexpr const char* sink = "loop";
    static constexpr const char* source = "mic";

    // The sink and the virtual microphone as Qt lists them.
    static QAudioDevice output() { return _deviceOf(QMediaDevices::audioOutputs(), sink); }
    static QAudioDevice input() { return _deviceOf(QMediaDevices::audioInputs(), source); }

    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "kestovar-pulse-XXXXXX");
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        _folder = pattern;
        const auto socket = _folder + "/native";
        setenv("PULSE_RUNTIME_PATH", _folder.c_str(), 1);
        setenv("PULSE_STATE_PATH", _folder.c_str(), 1);
        setenv("PULSE_SERVER", ("unix:" + socket).c_str(), 1);
        // No realtime threads: tests run side by side on few cores, and a daemon that takes the
        // processor first starves the test it serves. The socket comes last, so that no client
        // finds the daemon before its devices are there.
        std::vector<std::string> arguments = {
            "pulseaudio",
            "-n",
            "--daemonize=no",
            "--exit-idle-time=-1",
            "--use-pid-file=no",
            "--realtime=no",
            "--high-priority=no",
            "--log-level=error",
            "-L",
            std::string("module-null-sink rate=48000 sink_name=") + sink,
            "-L",
            std::string("module-virtual-source source_name=") + source + " master=" + sink +
                ".monitor",
            "-L",
            "module-native-protocol-unix socket=" + socket + " auth-anonymous=1",
        };
        std::vector<char*> argv;
        for (auto& argument : arguments) {
            argv.push_back(argument.data());
        }
        argv.push_back(nullptr);
        ASSERT_EQ(posix_spawnp(&_daemon, "pulseaudio", nullptr, nullptr, argv.data(), environ), 0)
            << "pulseaudio could not be started";
        // The daemon is ready when its socket is there.
        for (int tries = 0; tries < 100 && !std::filesystem::exists(socket); ++tries) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        ASSERT_TRUE(std::filesystem::exists(socket)) << "pulseaudio did not open " << socket;
    }

    void TearDown() override {
        if (_daemon > 0) {
            kill(_daemon, SIGTERM);
            waitpid(_daemon, nullptr, 0);
        }
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }

private:
    static QAudioDevice _deviceOf(const QList<QAudioDevice>& devices, const char* id) {
        for (const auto& device : devices) {
            if (device.id() == id) {
                return device;
            }
        }
        return {};
    }

    pid_t _daemon = 0;
    std::string _folder;
};
