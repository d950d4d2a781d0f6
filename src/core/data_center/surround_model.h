#pragma once

// 4D surround settings, in the order the processor lists them. ch1 to ch16 give the role of each
// output, 255 = none.
struct SurroundModel {
    int isOn = 0;
    int ch1 = 255, ch2 = 255, ch3 = 255, ch4 = 255, ch5 = 255, ch6 = 255, ch7 = 255, ch8 = 255;
    int ch9 = 255, ch10 = 255, ch11 = 255, ch12 = 255, ch13 = 255, ch14 = 255, ch15 = 255,
        ch16 = 255;
    int reserved = 0;  // kept and written back; nothing edits it
    int centerOutput = 0;
    int surroundOutput = 0;
    int effect = 0;
    int strength = 0;
    int gain = 0;
    int mode = 0;

    // Field chN by its number 1 to 16, for code that walks the outputs.
    int& channel(int n);
    int channel(int n) const;

    bool operator==(const SurroundModel&) const = default;
};
