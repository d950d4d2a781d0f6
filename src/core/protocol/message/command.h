#pragma once

#include <array>
#include <string_view>

// A command of protocol 1 as the application sends it. A command that addresses one of the
// sixteen outputs has sixteen codes: its own plus the output.
struct Command {
    std::string_view name;
    int code;
    int count;
    bool carriesPassword;

    bool covers(int value) const { return value >= code && value < code + count; }

    // The codes, for the message classes and the virtual processor.
    static constexpr int effect = 0x01;
    static constexpr int mute = 0x03;
    static constexpr int source = 0x05;
    static constexpr int masterVolume = 0x07;
    static constexpr int mix = 0x0D;
    static constexpr int noise = 0x0E;
    static constexpr int reset = 0x0F;
    static constexpr int volume = 0x10;
    static constexpr int delay = 0x20;
    static constexpr int phase = 0x30;
    static constexpr int channelGains = 0x40;
    static constexpr int crossOver = 0x51;
    static constexpr int channelQValues = 0x70;
    static constexpr int channelFrequencies = 0x80;
    static constexpr int gain = 0xE0;
    static constexpr int qValue = 0xE1;
    static constexpr int frequency = 0xE2;
    static constexpr int panoramic = 0xE3;
    static constexpr int authenticate = 0xF0;
    static constexpr int password = 0xF1;
    static constexpr int frequencyMix = 0xF2;
    static constexpr int save = 0xF3;
    static constexpr int rename = 0xF4;
    static constexpr int bluetoothSlave = 0xF5;
    static constexpr int greeting = 0xF7;
    static constexpr int mixMask = 0xF8;
    static constexpr int reserve1 = 0xFA;
    static constexpr int reserve2 = 0xFB;
    static constexpr int reserve3 = 0xFC;
    static constexpr int ack = 0xFD;

    // The command a code belongs to; none for a code no command has.
    static const Command* of(int code);
};

// Every command, in order of code: the one list that says which commands carry a password, so
// that the console and the log never see their frames.
inline constexpr int perOutput = 16;
inline constexpr std::array<Command, 30> commands = {{
    {"effect", Command::effect, 1, false},
    {"mute", Command::mute, 1, false},
    {"source", Command::source, 1, false},
    {"master volume", Command::masterVolume, 1, false},
    {"mix", Command::mix, 1, false},
    {"noise gates", Command::noise, 1, false},
    {"reset", Command::reset, 1, false},
    {"volume", Command::volume, perOutput, false},
    {"delay", Command::delay, perOutput, false},
    {"phase", Command::phase, perOutput, false},
    {"channel gains", Command::channelGains, perOutput, false},
    {"crossover", Command::crossOver, 1, false},
    {"channel Q values", Command::channelQValues, perOutput, false},
    {"channel frequencies", Command::channelFrequencies, perOutput, false},
    {"gain", Command::gain, 1, false},
    {"Q value", Command::qValue, 1, false},
    {"frequency", Command::frequency, 1, false},
    {"panoramic", Command::panoramic, 1, false},
    {"authenticate", Command::authenticate, 1, true},
    {"password", Command::password, 1, true},
    {"frequency mix", Command::frequencyMix, 1, false},
    {"save", Command::save, 1, false},
    {"rename", Command::rename, 1, false},
    {"Bluetooth slave", Command::bluetoothSlave, 1, false},
    {"greeting", Command::greeting, 1, false},
    {"mix mask", Command::mixMask, 1, false},
    {"reserve 1", Command::reserve1, 1, false},
    {"reserve 2", Command::reserve2, 1, false},
    {"reserve 3", Command::reserve3, 1, false},
    {"ack", Command::ack, 1, false},
}};

inline const Command* Command::of(int code) {
    for (const auto& command : commands) {
        if (command.covers(code)) {
            return &command;
        }
    }
    return nullptr;
}
