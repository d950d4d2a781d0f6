/*
 * Checks, cuts and trims UTF-8 text held in string views, and strips NUL bytes. sequenceLength
 * decodes one character and rejects malformed ones, and isValid walks it over the whole text; trim
 * peels white space one character at a time using a table of encoded spaces; truncate only looks
 * at continuation bytes and does not check the rest.
 */
#include "core/base/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace utf8 {
namespace {

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// Length of the well-formed sequence starting at `at`, or 0 when it is malformed.
std::size_t sequenceLength(std::string_view text, std::size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    if (lead < 0x80) {
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2;
        codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3;
        codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4;
        codePoint = lead & 0x07;
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed.
    if (at + length > text.size()) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(byte)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (byte & 0x3F);
    }
    // The smallest code point each length may encode; indices 0 and 1 are unused. Example: C0 80
    // decodes to 0, which is below 0x80, so it is an overlong form and rejected.
    static constexpr std::array<std::uint32_t, 5> smallest = {0, 0, 0x80, 0x800, 0x10000};
    const bool overlong = codePoint < smallest[length];
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return overlong || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

// Every character Unicode counts as white space (its White_Space property), in UTF-8.
constexpr std::array<std::string_view, 25> whiteSpace = {
    "\x09",         "\x0A",         "\x0B",         "\x0C",         "\x0D",
    "\x20",         "\xC2\x85",     "\xC2\xA0",     "\xE1\x9A\x80", "\xE2\x80\x80",
    "\xE2\x80\x81", "\xE2\x80\x82", "\xE2\x80\x83", "\xE2\x80\x84", "\xE2\x80\x85",
    "\xE2\x80\x86", "\xE2\x80\x87", "\xE2\x80\x88", "\xE2\x80\x89", "\xE2\x80\x8A",
    "\xE2\x80\xA8", "\xE2\x80\xA9", "\xE2\x80\xAF", "\xE2\x81\x9F", "\xE3\x80\x80"};

std::size_t leadingSpace(std::string_view text) {
    for (const auto space : whiteSpace) {
        if (text.starts_with(space)) {
            return space.size();
        }
    }
    return 0;
}

std::size_t trailingSpace(std::string_view text) {
    for (const auto space : whiteSpace) {
        if (text.ends_with(space)) {
            return space.size();
        }
    }
    return 0;
}

}  // namespace

// Empty text is valid; the first malformed sequence ends the walk with false.
bool isValid(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto length = sequenceLength(text, at);
        if (length == 0) {
            return false;
        }
        at += length;
    }
    return true;
}

std::string_view truncate(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) {
        return text;
    }
    auto end = maxBytes;
    // text[maxBytes] exists because the text is longer than maxBytes, and stepping back over
    // continuation bytes moves the cut to a character's first byte. Example: 'a' followed by a
    // two-byte character, with maxBytes 2: text[2] is a continuation byte, so end becomes 1 and
    // the result is 'a'.
    while (end > 0 && isContinuation(static_cast<unsigned char>(text[end]))) {
        --end;
    }
    return text.substr(0, end);
}

std::string_view trim(std::string_view text) {
    // Each helper call removes only one white-space character, so the loops run until none is
    // left; text made only of white space becomes empty.
    while (const auto n = leadingSpace(text)) {
        text.remove_prefix(n);
    }
    while (const auto n = trailingSpace(text)) {
        text.remove_suffix(n);
    }
    return text;
}

std::string withoutNul(std::string_view text) {
    std::string result(text);
    std::erase(result, '\0');
    return result;
}

}  // namespace utf8
