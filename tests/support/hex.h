/*
 * Builds byte buffers for the tests from hex text: hex reads pairs of hex digits and skips every
 * other character, and inFrame wraps a payload in a received protocol-1 frame.
 */
#pragma once

#include <string_view>

#include "core/base/bytes.h"

// "EE 05 01" -> {0xEE, 0x05, 0x01}; blanks between bytes are optional.
inline Bytes hex(std::string_view text) {
    Bytes bytes;
    // Holds the first digit of a pair until the second arrives. A lone last digit is dropped, so
    // "EE 0" gives one byte.
    int pending = -1;
    for (const char c : text) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            continue;
        if (pending < 0) {
            pending = digit;
        } else {
            // For "EE", 14 * 16 + 14 gives 238.
            bytes.push_back(static_cast<std::uint8_t>(pending * 16 + digit));
            pending = -1;
        }
    }
    return bytes;
}

// A received protocol-1 frame around `payload`, with its checksum.
inline Bytes inFrame(std::uint8_t code, const Bytes& payload) {
    Bytes frame;
    frame.reserve(payload.size() + 4);
    frame.push_back(0xEF);
    frame.push_back(code);
    // The length is cast to one byte, so a payload of 256 bytes is announced as 0.
    frame.push_back(static_cast<std::uint8_t>(payload.size()));
    frame.insert(frame.end(), payload.begin(), payload.end());
    frame.push_back(checksum(payload));
    return frame;
}
