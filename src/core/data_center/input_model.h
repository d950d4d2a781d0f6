#pragma once

// One input of a routing matrix.
struct InputModel {
    int phase = 0;     // 1 = polarity inverted
    int disabled = 0;  // 1 = the processor reported the input as absent

    bool operator==(const InputModel&) const = default;
};
