#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/measurements/impulse.h"
#include "core/measurements/measurement.h"

// A measurement microphone's own response, as its maker or a lab gives it in a text file: perhaps
// a quoted first line with the sensitivity ("Sens Factor =-.7dB, SERNO: 7101234"), `*` or `#`
// comments, then one frequency, dB and perhaps phase a line, separated by tabs, spaces or commas.
// Taken out of every measurement the application makes with that microphone.
class MicCalibration {
public:
    // The calibration in `text`; none with `error` naming the line that is wrong.
    static std::optional<MicCalibration> parse(std::string_view text, std::string& error);
    // `path` read and parsed; none with the file and the reason in `error`.
    static std::optional<MicCalibration> read(const std::string& path, std::string& error);

    // The sensitivity of the first line in dB; none without one.
    std::optional<double> sensitivity() const { return _sensitivity; }
    // The microphone's response at each frequency, in dB: interpolated on a logarithmic axis
    // between the file's points, held at its first and last below and above them.
    std::vector<double> at(std::span<const double> frequencies) const;
    // `levels` (dB at `frequencies`) without the microphone's response.
    void correct(std::span<const double> frequencies, std::span<double> levels) const;
    // `impulse` without the microphone's response: each frequency scaled back, its phase left
    // as it was, so that the arrival stays where it was measured.
    Impulse corrected(const Impulse& impulse) const;

private:
    MicCalibration(Measurement curve, std::optional<double> sensitivity);

    Measurement _curve;
    std::optional<double> _sensitivity;
};
