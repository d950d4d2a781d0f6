/*
 * Builds the message from offset and length, as in "Index out of range (byteOffset: 4, length:
 * 3)".
 */
#include "core/base/range_error.h"

#include <string>

RangeError::RangeError(std::size_t byteOffset, std::size_t length)
    : std::out_of_range("Index out of range (byteOffset: " + std::to_string(byteOffset) +
                        ", length: " + std::to_string(length) + ")"),
      _byteOffset(byteOffset) {}
