#pragma once

#include <QByteArray>
#include <QString>

// The audio devices chosen for measuring, kept between runs in the user's settings: the
// microphone's input, the computer's output that feeds the processor, whether the input's right
// channel is a loopback of that output, the microphone's calibration file and the reference
// output that times the takes without a loopback.
class AudioMemory {
public:
    struct Choice {
        QByteArray input;   // a device id; empty for the system's default
        QByteArray output;  // the same
        bool loopback = false;
        QString calibration;  // empty for none
        int reference = -1;   // the output whose chirps time the takes; -1 for none

        bool operator==(const Choice&) const = default;
    };

    AudioMemory() = delete;

    static Choice load();
    static void save(const Choice& choice);
    // The devices chosen, the rest kept.
    static void saveDevices(const QByteArray& input, const QByteArray& output);
};
