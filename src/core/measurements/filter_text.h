#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/store/mode_model.h"

// Parametric filters in the text form that measurement and room-correction programs exchange,
// one a line: "Filter 1: ON PK Fc 100 Hz Gain -3.5 dB Q 2.5", "Filter: OFF None",
// "Preamp: -4 dB". Words in any case, any run of spaces and tabs between them; lines that start
// with `#` or `*` are comments.
class FilterText {
public:
    struct Filter {
        int line = 0;
        // False for a filter that is off, and for a slot that holds none ("None").
        bool on = true;
        std::string type;  // "PK", "LS", "HS", "NO", "LP", "HP", ... as written, in capitals
        double frequency = 0;
        double gain = 0;  // 0 when the line gives none (a pass filter)
        double q = 0;
    };
    // A filter that cannot be read: it has no frequency, or one of its values is not a number
    // ("Gain nan").
    struct Unread {
        enum Reason { noFrequency, notANumber };
        int line = 0;
        Reason reason = noFrequency;
        std::string text;  // the line as written

        bool operator==(const Unread&) const = default;
    };
    struct Parsed {
        std::vector<Filter> filters;
        std::optional<double> preamp;
        std::vector<Unread> unread;
        // Lines that are neither comments nor filters nor the preamp, such as the header of a
        // measurement program's export.
        int skipped = 0;
    };

    static Parsed parse(std::string_view text);
    // The bands whose gain is not 0, sorted by frequency, numbered from 1, after `comment` as a
    // comment line.
    static std::string write(const ChannelEqualizers& bands, const std::string& comment);
    // The comment an exported list starts with: "1L, Mode 1; high-pass 80 Hz at -24 dB/octave;
    // low-pass off".
    static std::string comment(const std::string& output, int mode, const CrossOverModel& filters);
};
