#pragma once

#include <string>

// A list in the notation the console lines use: "[1, 2, 3]".
template <class List>
std::string listText(const List& values) {
    std::string text = "[";
    for (const auto& value : values) {
        if (text.size() > 1) {
            text += ", ";
        }
        text += std::to_string(value);
    }
    return text + "]";
}
