#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "core/measurements/impulse.h"

// An impulse response in a WAV file, read with libsndfile: one channel, 16, 24 or 32-bit integer
// or 32-bit float samples, at any rate. A WAV file holds no time zero: the user says at which
// sample it lies, and the timing is only as good as that.
class ImpulseWav {
public:
    ImpulseWav() = delete;

    // None, with the reason in `error`, for bytes that are not such a file or a `timeZero` beyond
    // its samples.
    static std::optional<Impulse> parse(std::span<const std::uint8_t> bytes, std::size_t timeZero,
                                        std::string& error);
};
