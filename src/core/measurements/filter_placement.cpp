/*
 * Turns a parsed filter list into a full set of bands for one output. The offered bands are marked
 * free, and notes for skipped lines, unread filters and a preamp are recorded first. Then each
 * filter that is on, peaking and not at 0 dB is rounded to whole hertz, quarter-dB gain and tenth
 * Q, and takes the free band whose present frequency is nearest on a log axis. Placed bands are
 * gathered apart and written only after the loop. Every band no filter took is then set to 0 dB
 * and disabled.
 */
#include "core/measurements/filter_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/base/rounding.h"
#include "core/models/equalizer.h"

namespace {

using Note = FilterPlacement::Note;

// Band gains are kept in hundredths of a dB, so one quarter-dB step is 25; -3.5 dB is -14
// quarters, stored as -350.
constexpr int hundredthsPerQuarterDb = 25;

// Compares against the band's present frequency, not the filter's last placement, so filters land
// near bands already tuned there. The strict comparison gives ties to the lowest band index. The
// max with 1 keeps the log finite for a band at 0 Hz. Returns -1 when no band is free.
int nearestFreeBand(const ChannelEqualizers& bands, const std::vector<bool>& free, int frequency) {
    int nearest = -1;
    double distance = std::numeric_limits<double>::infinity();
    for (int band = 0; band < bandCount; ++band) {
        const auto at = static_cast<std::size_t>(band);
        if (!free[at]) {
            continue;
        }
        const double d =
            std::abs(std::log(std::max(bands[at].frequency, 1) / static_cast<double>(frequency)));
        if (d < distance) {
            distance = d;
            nearest = band;
        }
    }
    return nearest;
}

// Only the missing-frequency reason has a kind of its own; every other reason is reported as not a
// number.
Note::Kind kindOf(FilterText::Unread::Reason reason) {
    return reason == FilterText::Unread::noFrequency ? Note::noFrequency : Note::notANumber;
}

// Decides which cleared bands count toward the othersCleared note; a disabled band or one at 0 dB
// was already silent.
bool audible(const EqualizerModel& band) {
    return band.enabled == 1 && band.gain != 0;
}

}  // namespace

FilterPlacement::Result FilterPlacement::place(const ChannelEqualizers& bands,
                                               const FilterText::Parsed& list,
                                               const std::function<bool(int)>& offered, int limit) {
    Result result;
    result.bands = bands;
    // A band leaves this set once a filter takes it, so each band holds at most one filter.
    std::vector<bool> free(bandCount);
    for (int band = 0; band < bandCount; ++band) {
        free[static_cast<std::size_t>(band)] = offered(band);
    }
    // These list-wide notes come before any per-filter note, in this order.
    if (list.skipped > 0) {
        result.notes.push_back({Note::skipped, 0, {}, 0, 0, list.skipped});
    }
    for (const auto& unread : list.unread) {
        result.notes.push_back({kindOf(unread.reason), unread.line, unread.text, 0, 0});
    }
    if (list.preamp) {
        result.notes.push_back({Note::preampIgnored, 0, {}, *list.preamp, 0});
    }
    // A band counts as placed when its entry here has enabled set to 1.
    std::vector<EqualizerModel> placedBands(bandCount);
    for (const auto& filter : list.filters) {
        // Filters that are off are dropped with no note.
        if (!filter.on) {
            continue;
        }
        if (filter.type != "PK") {
            result.notes.push_back({Note::notPeaking, filter.line, filter.type, 0, 0});
            continue;
        }
        // A peaking filter written at 0 dB is skipped silently and does not count toward the
        // limit.
        if (filter.gain == 0) {
            continue;
        }
        // Checked before rounding. Each filter beyond the limit gets its own note, with the limit
        // in `to`.
        if (result.placed == limit) {
            result.notes.push_back(
                {Note::overLimit, filter.line, {}, 0, static_cast<double>(limit)});
            continue;
        }
        const int frequency =
            roundHalfAway(filter.frequency, {Equalizer::minFrequency, Equalizer::maxFrequency});
        const int band = nearestFreeBand(bands, free, frequency);
        if (band < 0) {
            result.notes.push_back({Note::noBandLeft, filter.line, {}, 0, 0});
            continue;
        }
        // Example: -3.6 dB becomes -14.4, which rounds to -14 quarters, or -3.5 dB.
        const int quarters =
            roundHalfAway(filter.gain * 4, {Equalizer::minGain * 4, Equalizer::maxGain * 4});
        const double gain = quarters * quarterDb;
        // Example: Q 2.54 becomes 25.4, which rounds to 25 tenths, or Q 2.5.
        const int tenths =
            roundHalfAway(filter.q * 10, {Equalizer::minQ * 10, Equalizer::maxQ * 10});
        const double q = tenths / 10.0;
        // Noted before the zero check, so a gain that rounds to 0 is still reported as having
        // become 0 dB.
        if (gain != filter.gain) {
            result.notes.push_back({Note::gainChanged, filter.line, {}, filter.gain, gain});
        }
        // A band at 0 dB is off: such a filter takes no band.
        if (quarters == 0) {
            continue;
        }
        if (frequency != filter.frequency) {
            result.notes.push_back({Note::frequencyMoved,
                                    filter.line,
                                    {},
                                    filter.frequency,
                                    static_cast<double>(frequency)});
        }
        if (q != filter.q) {
            result.notes.push_back({Note::qChanged, filter.line, {}, filter.q, q});
        }
        const auto at = static_cast<std::size_t>(band);
        free[at] = false;
        // Gain goes in hundredths and Q in tenths, the units FilterText::write divides back out.
        placedBands[at] = {1, quarters * hundredthsPerQuarterDb, frequency, tenths};
        result.takenBands.push_back(band);
        ++result.placed;
    }
    // Covers every band, offered or not: placed entries replace the input, and every other band is
    // silenced.
    int cleared = 0;
    for (int band = 0; band < bandCount; ++band) {
        const auto at = static_cast<std::size_t>(band);
        if (placedBands[at].enabled == 1) {
            result.bands[at] = placedBands[at];
            continue;
        }
        cleared += audible(bands[at]) ? 1 : 0;
        result.bands[at].gain = 0;
        result.bands[at].enabled = 0;
    }
    // Nothing is applied when no filter can be placed, so nothing is cleared either.
    if (cleared > 0 && result.placed > 0) {
        result.notes.push_back({Note::othersCleared, 0, {}, 0, 0, cleared});
    }
    return result;
}
