#pragma once

#include <array>

#include "core/store/record_field.h"

// One input of a routing matrix.
struct InputModel {
    int phase = 0;     // 1 = polarity inverted
    int disabled = 0;  // 1 = the processor reported the input as absent

    bool operator==(const InputModel&) const = default;
};

// An input's fields; images and files carry them inside the route bytes.
inline constexpr std::array<RecordField<InputModel>, 2> inputFields = {{
    {"phase", &InputModel::phase, FieldWidth::bit, 0},
    {"disabled", &InputModel::disabled, FieldWidth::bit, 0},
}};
