#pragma once

#include <array>

#include "core/store/record_field.h"

// The high-pass and low-pass filters of one output channel. Slopes are dB per octave, 0 (off) or
// one of -6, -12, -18, -24, -30, -36, -48.
struct CrossOverModel {
    int highFrequency = 20;
    int highSlope = 0;
    int lowFrequency = 20000;
    int lowSlope = 0;

    bool operator==(const CrossOverModel&) const = default;
};

// The filters' fields as images, files and the crossover command lay them out.
inline constexpr std::array<RecordField<CrossOverModel>, 4> crossOverFields = {{
    {"highFrequency", &CrossOverModel::highFrequency, FieldWidth::u16, 0},
    {"highSlope", &CrossOverModel::highSlope, FieldWidth::i8, 0},
    {"lowFrequency", &CrossOverModel::lowFrequency, FieldWidth::u16, 0},
    {"lowSlope", &CrossOverModel::lowSlope, FieldWidth::i8, 0},
}};
