#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "core/base/bytes.h"

// Reads big-endian fields from a byte string, checking every read: a field that does not fit
// throws RangeError naming its offset.
class ByteReader {
public:
    explicit ByteReader(std::span<const std::uint8_t> bytes, std::size_t offset = 0)
        : _bytes(bytes), _offset(offset) {}

    std::uint8_t u8();
    std::int8_t i8();
    std::uint16_t u16();
    std::int16_t i16();
    std::uint32_t u32();
    Bytes bytes(std::size_t count);
    // `count` bytes taken one character per byte, as the processor sends its texts.
    std::string text(std::size_t count);
    void skip(std::size_t count);

    std::size_t offset() const { return _offset; }
    std::size_t remaining() const { return _bytes.size() - std::min(_offset, _bytes.size()); }

private:
    std::span<const std::uint8_t> take(std::size_t count);

    std::span<const std::uint8_t> _bytes;
    std::size_t _offset;
};
