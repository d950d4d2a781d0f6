#pragma once

#include <functional>
#include <string>
#include <utility>

// The console lines of the application. They go to stderr unless a sink is installed (the
// application keeps them in its log file, tests capture them). Frames that carry a password are
// never handed to it.
class Console {
public:
    using Sink = std::function<void(const std::string&)>;

    static void line(const std::string& text);
    // Installs `sink` and returns the one it replaces; an empty sink means stderr.
    static Sink setSink(Sink sink);

    // The file the application keeps the lines in, for showing where it is; empty when they go to
    // stderr.
    static const std::string& logFile() { return _logFile; }
    static void setLogFile(std::string path) { _logFile = std::move(path); }

private:
    static inline Sink _sink;
    static inline std::string _logFile;
};
