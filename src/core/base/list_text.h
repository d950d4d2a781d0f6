/*
 * Joins any iterable into one bracketed, comma-separated string.
 */
#pragma once

#include <string>
#include <type_traits>

// A list in the notation the console lines use: "[1, 2, 3]".
template <class List>
std::string listText(const List& values) {
    std::string text = "[";
    bool first = true;
    for (const auto& value : values) {
        if (!first) {
            text += ", ";
        }
        first = false;
        // Elements that convert to a string are appended as they are; others go through to_string.
        // So {1, 2} gives "[1, 2]" and an empty list gives "[]".
        if constexpr (std::is_convertible_v<decltype(value), std::string>) {
            text += value;
        } else {
            text += std::to_string(value);
        }
    }
    return text + "]";
}
