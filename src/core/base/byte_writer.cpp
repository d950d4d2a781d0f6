/*
 * Builds wider fields from single bytes, high part first: u32 calls u16 twice and u16 calls u8
 * twice, each keeping only the low 8 bits.
 */
#include "core/base/byte_writer.h"

#include "core/base/utf8.h"

ByteWriter& ByteWriter::u8(std::int64_t value) {
    _data.push_back(static_cast<std::uint8_t>(value & 0xFF));
    return *this;
}

ByteWriter& ByteWriter::u16(std::int64_t value) {
    // u16(0x1234) appends 0x12 then 0x34, and -1 appends 0xFF 0xFF.
    u8(value >> 8);
    return u8(value);
}

ByteWriter& ByteWriter::u32(std::int64_t value) {
    u16(value >> 16);
    return u16(value);
}

ByteWriter& ByteWriter::bytes(std::span<const std::uint8_t> values) {
    _data.insert(_data.end(), values.begin(), values.end());
    return *this;
}

ByteWriter& ByteWriter::paddedText(std::string_view utf8, std::size_t size) {
    const auto text = utf8::truncate(utf8, size);
    _data.insert(_data.end(), text.begin(), text.end());
    // The rest of the field is filled with zero bytes up to size.
    _data.insert(_data.end(), size - text.size(), 0);
    return *this;
}
