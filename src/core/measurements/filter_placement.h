#pragma once

#include <functional>
#include <vector>

#include "core/measurements/filter_text.h"
#include "core/store/mode_model.h"

// Puts a filter list onto one output's 36 bands. Each peaking filter takes the free band nearest
// to it in frequency (on a logarithmic axis) among those the processor offers, within the
// output's limit of active bands; its frequency is rounded to whole hertz, the gain to the
// processor's quarter-dB step, and each is held within the EQ's limits (a value beyond a
// limit is that limit). Every band no filter takes is set to 0 dB. What could not be placed as
// written is noted, for the user to see before anything is sent.
class FilterPlacement {
public:
    struct Note {
        enum Kind {
            skipped,         // `count` lines are not filters (a header, notes)
            noFrequency,     // the filter `text` has no frequency
            notANumber,      // a value of the filter `text` is not a number
            notPeaking,      // `type` is not a peaking filter
            noBandLeft,      // every band the processor offers is taken
            overLimit,       // the output's limit of active bands is reached
            frequencyMoved,  // `from` Hz became `to` Hz (whole hertz, within 20 Hz to 20 kHz)
            gainChanged,     // `from` dB became `to` dB
            qChanged,        // `from` became `to`
            preampIgnored,   // the processor has no preamp: `from` dB is not applied
            othersCleared,   // `count` active bands that no filter takes are set to 0 dB
        };
        Kind kind;
        int line = 0;
        std::string text;  // the type, or the line of a filter that cannot be read
        double from = 0;
        double to = 0;
        int count = 0;

        bool operator==(const Note&) const = default;
    };

    struct Result {
        ChannelEqualizers bands{};
        int placed = 0;
        // The band each placed filter took, in the order of the list.
        std::vector<int> takenBands;
        std::vector<Note> notes;
    };

    // `offered` says whether the processor offers a band; `limit` is the most active bands.
    static Result place(const ChannelEqualizers& bands, const FilterText::Parsed& list,
                        const std::function<bool(int)>& offered, int limit);
};
