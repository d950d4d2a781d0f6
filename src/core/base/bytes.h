#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// Byte strings as they travel over the link and into preset files.
using Bytes = std::vector<std::uint8_t>;

// Sum of the bytes modulo 256; an empty sequence sums to 0.
std::uint8_t checksum(std::span<const std::uint8_t> bytes);

// Lower-case hexadecimal without separators, as the console lines show frames.
std::string toHex(std::span<const std::uint8_t> bytes);
