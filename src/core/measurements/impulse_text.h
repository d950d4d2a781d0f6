#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/measurements/impulse.h"

// The impulse export of measurement programs: comment lines starting with `*`, then header lines
// `value // label` read by their label ("Peak value before normalisation", "Peak index",
// "Response length", "Sample interval (seconds)", "Start time (seconds)", "Data offset (dB)"),
// then one sample a line. The samples are scaled back by the peak value; the start time says
// when the first sample was taken.
class ImpulseText {
public:
    ImpulseText() = delete;

    // None, with the line that is wrong in `error`, when the text is not such an export.
    static std::optional<Impulse> parse(std::string_view text, std::string& error);
    // `impulse` in that form, every number to the last bit, so that `parse` gives it back.
    static std::string write(const Impulse& impulse);
};
