#pragma once

#include <array>

#include "core/store/record_field.h"

// One EQ band of one output channel.
struct EqualizerModel {
    int enabled = 0;    // 0 or 1; every band starts disabled
    int gain = 0;       // hundredths of a dB
    int frequency = 0;  // Hz
    int q = 0;          // Q times ten (70 = Q 7.0)

    bool operator==(const EqualizerModel&) const = default;
};

// A band's fields. Images and files lay bands out field by field across a channel (the gains,
// then the Q values, then the frequencies, the flags in a mask), so only the names and widths
// are shared.
inline constexpr std::array<RecordField<EqualizerModel>, 4> equalizerFields = {{
    {"enabled", &EqualizerModel::enabled, FieldWidth::bit, 0},
    {"gain", &EqualizerModel::gain, FieldWidth::i16, 0},
    {"frequency", &EqualizerModel::frequency, FieldWidth::u16, 0},
    {"q", &EqualizerModel::q, FieldWidth::u8, 0},
}};
