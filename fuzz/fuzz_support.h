#pragma once

#include <cstdlib>

#include "core/base/console.h"

// Keeps the fuzzers quiet: the console lines of the decoders are not what is being tested.
inline void silenceConsole() {
    static const bool silenced = [] {
        Console::setSink([](const std::string&) {});
        return true;
    }();
    (void)silenced;
}

// Stops the run when a property that must hold does not.
inline void require(bool holds) {
    if (!holds) {
        std::abort();
    }
}
