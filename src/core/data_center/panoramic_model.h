#pragma once

#include "core/data_center/d_bass_model.h"
#include "core/data_center/surround_model.h"

// Surround effect and bass enhancement of one mode.
struct PanoramicModel {
    DBassModel dBass;
    SurroundModel surround;

    bool operator==(const PanoramicModel&) const = default;
};
