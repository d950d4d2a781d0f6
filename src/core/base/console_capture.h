#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/base/console.h"

// Collects the console lines written while it lives, then restores the previous sink.
class ConsoleCapture {
public:
    ConsoleCapture();
    ~ConsoleCapture();
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    const std::vector<std::string>& lines() const { return _lines; }
    bool contains(std::string_view fragment) const;
    void clear() { _lines.clear(); }

private:
    std::vector<std::string> _lines;
    Console::Sink _previous;
};
