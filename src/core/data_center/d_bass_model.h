#pragma once

// Bass enhancement settings, in the order the processor lists them.
struct DBassModel {
    int isOn = 0;
    int ch1 = 255;  // 255 = no channel
    int ch2 = 255;
    int center = 40;  // Hz
    int strength = 0;
    int limit = 0;
    int lp = 5;  // low-pass corner in tens of Hz
    int hp = 3;  // high-pass corner in tens of Hz
    int harm = 0;
    int mode = 0;
    int harmMode = 0;

    bool operator==(const DBassModel&) const = default;
};
