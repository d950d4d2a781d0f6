#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "core/base/value_limits.h"

// How a field of a record lies in the processor's images, the import slices and preset files.
enum class FieldWidth {
    bit,            // 0 or 1 (one byte where it is stored alone)
    u8,             // one byte, 0 to 255
    i8,             // one byte, -128 to 127
    u16,            // two bytes, big-endian
    i16,            // two bytes, big-endian, signed
    channelOrNone,  // one byte: an output 0 to 15, or 255 for none
};

// The integers a field of `width` carries: a value beyond them would be misread (one byte carries
// a value's low 8 bits).
constexpr Limits limitsOf(FieldWidth width) {
    switch (width) {
        case FieldWidth::bit:
            return {0, 1};
        case FieldWidth::i8:
            return {-128, 127};
        case FieldWidth::u16:
            return {0, 65535};
        case FieldWidth::i16:
            return {-32768, 32767};
        case FieldWidth::u8:
        case FieldWidth::channelOrNone:
            break;
    }
    return {0, 255};
}

// One field of a record: its name (as kestovar-cli's JSON writes it), its member, how it is
// stored, and the item number under which the processor changes it alone (0 where it has none).
// A record's list of these is the one place its fields are written down: the codecs, the JSON
// and the item numbers of the controllers and the virtual processor all walk it.
template <class Record>
struct RecordField {
    std::string_view name;
    int Record::*member;
    FieldWidth width;
    int item;
};

// The item number of `member` in `fields`; 0 when it has none.
template <class Record, std::size_t N>
constexpr int itemOf(const std::array<RecordField<Record>, N>& fields, int Record::*member) {
    for (const auto& field : fields) {
        if (field.member == member) {
            return field.item;
        }
    }
    return 0;
}
