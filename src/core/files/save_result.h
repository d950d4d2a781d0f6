#pragma once

#include <string>

// How writing a preset file ended; on failure the target is left as it was.
struct SaveResult {
    std::string error;  // empty on success

    bool ok() const { return error.empty(); }
};
