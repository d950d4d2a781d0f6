#pragma once

#include <functional>
#include <string>

// The console lines of the application. They go to stderr unless a sink is installed (tests
// capture them). Frames that carry a password are never handed to it.
class Console {
public:
    using Sink = std::function<void(const std::string&)>;

    static void line(const std::string& text);
    // Installs `sink` and returns the one it replaces; an empty sink means stderr.
    static Sink setSink(Sink sink);

private:
    static inline Sink _sink;
};
