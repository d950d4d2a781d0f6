#pragma once

#include <array>

#include "core/store/record_field.h"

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
    static int SurroundModel::*channelMember(int n);

    bool operator==(const SurroundModel&) const = default;
};

// The surround effect's fields, in the order of images and files; items 12 to 35, the reserved
// field (which would be 29) being no setting.
inline constexpr std::array<RecordField<SurroundModel>, 24> surroundFields = {{
    {"isOn", &SurroundModel::isOn, FieldWidth::u8, 12},
    {"ch1", &SurroundModel::ch1, FieldWidth::u8, 13},
    {"ch2", &SurroundModel::ch2, FieldWidth::u8, 14},
    {"ch3", &SurroundModel::ch3, FieldWidth::u8, 15},
    {"ch4", &SurroundModel::ch4, FieldWidth::u8, 16},
    {"ch5", &SurroundModel::ch5, FieldWidth::u8, 17},
    {"ch6", &SurroundModel::ch6, FieldWidth::u8, 18},
    {"ch7", &SurroundModel::ch7, FieldWidth::u8, 19},
    {"ch8", &SurroundModel::ch8, FieldWidth::u8, 20},
    {"ch9", &SurroundModel::ch9, FieldWidth::u8, 21},
    {"ch10", &SurroundModel::ch10, FieldWidth::u8, 22},
    {"ch11", &SurroundModel::ch11, FieldWidth::u8, 23},
    {"ch12", &SurroundModel::ch12, FieldWidth::u8, 24},
    {"ch13", &SurroundModel::ch13, FieldWidth::u8, 25},
    {"ch14", &SurroundModel::ch14, FieldWidth::u8, 26},
    {"ch15", &SurroundModel::ch15, FieldWidth::u8, 27},
    {"ch16", &SurroundModel::ch16, FieldWidth::u8, 28},
    {"reserved", &SurroundModel::reserved, FieldWidth::u8, 0},
    {"centerOutput", &SurroundModel::centerOutput, FieldWidth::u8, 30},
    {"surroundOutput", &SurroundModel::surroundOutput, FieldWidth::u8, 31},
    {"effect", &SurroundModel::effect, FieldWidth::u8, 32},
    {"strength", &SurroundModel::strength, FieldWidth::u8, 33},
    {"gain", &SurroundModel::gain, FieldWidth::u8, 34},
    {"mode", &SurroundModel::mode, FieldWidth::u8, 35},
}};
