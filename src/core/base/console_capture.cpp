/*
 * For the capture's lifetime, installs a sink that appends each console line to _lines. On
 * destruction it puts the previous sink back.
 */
#include "core/base/console_capture.h"

#include <algorithm>

ConsoleCapture::ConsoleCapture()
    : _previous(Console::setSink([this](const std::string& text) { _lines.push_back(text); })) {}

ConsoleCapture::~ConsoleCapture() {
    Console::setSink(std::move(_previous));
}

bool ConsoleCapture::contains(std::string_view fragment) const {
    // A line matches when the fragment occurs anywhere in it.
    return std::any_of(_lines.begin(), _lines.end(), [fragment](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    });
}
