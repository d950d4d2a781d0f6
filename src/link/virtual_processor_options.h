#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/base/local_date_time.h"

// What kind of processor the virtual processor plays, and the faults it plays out.
struct VirtualProcessorOptions {
    // The faults of a car's radio and of a processor in trouble. Drops and refusals count from the
    // moment they are set and fire once (the count is then 0 again), so a reconnect finds a sound
    // link; lateness and the damaged image last until they are changed.
    struct Faults {
        // The link drops once this many more bytes were received; 0 never.
        std::size_t dropAfterReceived = 0;
        // Exactly this many more bytes are indicated, then the link drops; 0 never.
        std::size_t dropAfterSent = 0;
        // The Nth write from now is refused by the radio; 0 never.
        int rejectWrite = 0;
        // Extra milliseconds before the first piece of every answer.
        int lateMs = 0;
        // The parameter image names a mode that does not exist (7).
        bool damagedImage = false;

        // "drop-after-received=N,drop-after-sent=N,reject-write=N,late=MS,damaged-image"; none for
        // a text that is not such a list.
        static std::optional<Faults> parse(std::string_view text);
    };

    enum Flag {
        routeEditable = 1 << 0,
        eqLinkForced = 1 << 2,
        surroundCapable = 1 << 3,
        bassCapable = 1 << 4
    };

    std::string name = "KESTOVAR DSP-16 Demo";
    std::string deviceId = "DE:AD:00:00:00:16";
    int protocolVersion = 3;
    int flags = routeEditable | surroundCapable | bassCapable;
    // High-level inputs, outputs, low-level inputs, digital inputs, mix slots, sources, two spare.
    std::array<int, 8> masks = {0xFFFF, 0xFFFF, 0x000F, 0x0003, 0x003F, 0x001F, 0, 0};
    int eqBandCount = 36;
    // The most bands that may be on at once, per channel pair.
    std::array<int, 8> bandLimits = {36, 36, 36, 36, 36, 36, 36, 36};
    // None: the processor accepts every connection.
    std::optional<std::uint32_t> password = 123456;
    std::array<std::string, 3> reserveNames = {"Loudness", "Night Mode", ""};
    std::string model = "VDSP-16";
    std::string firmware = "2.6.0 demo";
    LocalDateTime activation = {2025, 9, 12, 10, 30, 0};
    // Milliseconds between two indications of at most 20 bytes.
    int paceMs = 2;
    Faults faults;
};
