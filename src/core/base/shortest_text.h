#pragma once

#include <array>
#include <charconv>
#include <string>

// A number in the shortest text that reads back as the same double: 0.75, not 0.750000.
inline std::string shortestText(double value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    return std::string(text.data(), result.ptr);
}
