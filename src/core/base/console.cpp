/*
 * Sends each line to the installed sink or, with none set, to stderr.
 */
#include "core/base/console.h"

#include <iostream>
#include <utility>

void Console::line(const std::string& text) {
    if (_sink) {
        _sink(text);
        return;
    }
    std::cerr << text << '\n';
}

Console::Sink Console::setSink(Sink sink) {
    // Hands back the old sink so a caller can reinstate it.
    return std::exchange(_sink, std::move(sink));
}
