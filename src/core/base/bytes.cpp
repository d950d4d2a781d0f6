/*
 * Offers a modulo-256 checksum and a hex rendering of byte spans.
 */
#include "core/base/bytes.h"

std::uint8_t checksum(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (const auto byte : bytes) {
        sum += byte;
    }
    // The sum is cut to its low byte only at the end: bytes 0xFF and 0x02 give 0x01.
    return static_cast<std::uint8_t>(sum & 0xFF);
}

std::string toHex(std::span<const std::uint8_t> bytes) {
    static constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const auto byte : bytes) {
        // High nibble first, so 0x0a prints as "0a".
        text.push_back(digits[byte >> 4]);
        text.push_back(digits[byte & 0x0F]);
    }
    return text;
}
