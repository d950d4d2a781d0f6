#pragma once

#include <array>

#include "core/store/record_field.h"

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

// The bass enhancement's fields, in the order of images and files; items 1 to 11.
inline constexpr std::array<RecordField<DBassModel>, 11> dBassFields = {{
    {"isOn", &DBassModel::isOn, FieldWidth::u8, 1},
    {"ch1", &DBassModel::ch1, FieldWidth::channelOrNone, 2},
    {"ch2", &DBassModel::ch2, FieldWidth::channelOrNone, 3},
    {"center", &DBassModel::center, FieldWidth::u16, 4},
    {"strength", &DBassModel::strength, FieldWidth::u8, 5},
    {"limit", &DBassModel::limit, FieldWidth::i8, 6},
    {"lp", &DBassModel::lp, FieldWidth::u8, 7},
    {"hp", &DBassModel::hp, FieldWidth::u8, 8},
    {"harm", &DBassModel::harm, FieldWidth::u8, 9},
    {"mode", &DBassModel::mode, FieldWidth::u8, 10},
    {"harmMode", &DBassModel::harmMode, FieldWidth::u8, 11},
}};
