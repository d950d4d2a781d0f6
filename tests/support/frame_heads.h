#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "support/hex.h"

// Compares the frames a test saw with the starts it expects ("EE 42" for a whole-channel frame,
// every byte for a short one): both sides as hex texts, each frame cut to the length of the
// start expected at its place.
inline std::vector<std::string> expectedHeads(const std::vector<const char*>& heads) {
    std::vector<std::string> texts;
    for (const auto* head : heads) {
        texts.push_back(toHex(hex(head)));
    }
    return texts;
}

inline std::vector<std::string> frameHeads(const std::vector<Bytes>& frames, std::size_t from,
                                           const std::vector<const char*>& heads) {
    std::vector<std::string> shown;
    for (std::size_t i = from; i < frames.size(); ++i) {
        const auto& frame = frames[i];
        const auto length = i - from < heads.size() ? hex(heads[i - from]).size() : frame.size();
        shown.push_back(toHex(
            Bytes(frame.begin(),
                  frame.begin() + static_cast<std::ptrdiff_t>(std::min(length, frame.size())))));
    }
    return shown;
}
