#pragma once

#include <cstdint>
#include <string_view>

#include "core/base/bytes.h"

// Appends big-endian integers to a byte string. A value put into one byte is its low 8 bits and
// into two bytes its low 16 bits, so negative values come out in two's complement.
class ByteWriter {
public:
    ByteWriter& u8(std::int64_t value);
    ByteWriter& u16(std::int64_t value);
    ByteWriter& u32(std::int64_t value);
    ByteWriter& bytes(std::span<const std::uint8_t> values);
    // Text as UTF-8, cut at a character boundary to at most `size` bytes and padded with zero
    // bytes.
    ByteWriter& paddedText(std::string_view utf8, std::size_t size);

    const Bytes& data() const { return _data; }
    Bytes take() { return std::move(_data); }

private:
    Bytes _data;
};
