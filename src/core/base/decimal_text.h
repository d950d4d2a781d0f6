#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

// A whole word read as a finite decimal number ("-3.5", "1e3"), in the C locale whatever the
// user's; none for anything else, a trailing unit included.
inline std::optional<double> decimalOf(std::string_view word) {
    double value = 0;
    const auto* end = word.data() + word.size();
    const auto [stop, problem] = std::from_chars(word.data(), end, value);
    if (problem != std::errc() || stop != end || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}
