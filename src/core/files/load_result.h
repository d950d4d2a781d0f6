#pragma once

#include <string>

// How loading a preset file ended, so the screens can say which of these it was.
struct LoadResult {
    enum Outcome {
        loaded,      // the store holds the file's settings
        notPreset,   // not a preset file, or a version this application does not read
        damaged,     // a preset file that ends early or holds values that do not fit
        unreadable,  // the file could not be read at all
    };

    Outcome outcome = loaded;
    std::string error;  // what went wrong, for the outcomes other than `loaded`

    bool ok() const { return outcome == loaded; }
};
