#pragma once

#include <cstddef>
#include <stdexcept>

// A read past the end of a payload, image or file: the decoder stops at the field that did not fit.
class RangeError : public std::out_of_range {
public:
    RangeError(std::size_t byteOffset, std::size_t length);

    std::size_t byteOffset() const { return _byteOffset; }

private:
    std::size_t _byteOffset;
};
