/*
 * Reads big-endian fields through one bounds check. Every accessor goes through take, which hands
 * out a view of the next count bytes and moves the offset past them. A read that does not fit
 * throws before the offset moves.
 */
#include "core/base/byte_reader.h"

#include <algorithm>

#include "core/base/range_error.h"

std::span<const std::uint8_t> ByteReader::take(std::size_t count) {
    // The first test catches a start offset already past the end. The second is a subtraction, so
    // offset plus count cannot overflow. Reading zero bytes at the very end succeeds.
    if (_offset > _bytes.size() || count > _bytes.size() - _offset) {
        throw RangeError(_offset, _bytes.size());
    }
    const auto field = _bytes.subspan(_offset, count);
    _offset += count;
    return field;
}

std::uint8_t ByteReader::u8() {
    return take(1)[0];
}

std::int8_t ByteReader::i8() {
    return static_cast<std::int8_t>(u8());
}

std::uint16_t ByteReader::u16() {
    const auto field = take(2);
    // High byte first: bytes 0x12 0x34 give 0x1234.
    return static_cast<std::uint16_t>((field[0] << 8) | field[1]);
}

std::int16_t ByteReader::i16() {
    // The unsigned value is reinterpreted, so 0xFFFE (65534) becomes -2.
    return static_cast<std::int16_t>(u16());
}

std::uint32_t ByteReader::u32() {
    const auto field = take(4);
    return (std::uint32_t{field[0]} << 24) | (std::uint32_t{field[1]} << 16) |
           (std::uint32_t{field[2]} << 8) | std::uint32_t{field[3]};
}

Bytes ByteReader::bytes(std::size_t count) {
    const auto field = take(count);
    return Bytes(field.begin(), field.end());
}

std::string ByteReader::text(std::size_t count) {
    const auto field = take(count);
    return std::string(field.begin(), field.end());
}

void ByteReader::skip(std::size_t count) {
    take(count);
}
