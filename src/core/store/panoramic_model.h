#pragma once

#include "core/store/d_bass_model.h"
#include "core/store/surround_model.h"

// Surround effect and bass enhancement of one mode.
struct PanoramicModel {
    // The processor numbers the settings as items: 1 to 11 the bass enhancement, 12 to 35 the
    // surround effect (29, its reserved field, is no setting).
    static constexpr int firstItem = 1;
    static constexpr int lastBassItem = 11;
    static constexpr int lastItem = 35;

    DBassModel dBass;
    SurroundModel surround;

    // The stored value of an item, or none for a number that is no setting.
    int* item(int number);
    const int* item(int number) const;

    bool operator==(const PanoramicModel&) const = default;
};
