/*
 * Places a parsed filter list onto one channel's bands. Each enabled peaking filter with a gain
 * goes to the free, offered band whose current frequency is nearest on a log scale. Its values are
 * rounded to the band steps and clamped, and a note records what was dropped or changed. Once all
 * filters are handled, placed bands replace their originals. Every other band is switched off with
 * gain 0.
 */
#include "core/filter_placement.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using Note = FilterPlacement::Note;

// Distance is |ln(band / filter)|, so 100 Hz and 400 Hz are equally far from 200 Hz. On a tie the
// lower band wins, because the test is strict. The result is -1 when nothing is free.
int nearestFreeBand(const ChannelEqualizers& bands, const std::vector<bool>& free,
                    double frequency) {
    int nearest = -1;
    double distance = std::numeric_limits<double>::infinity();
    for (int band = 0; band < bandCount; ++band) {
        const auto at = static_cast<std::size_t>(band);
        if (!free[at]) {
            continue;
        }
        // A band frequency below 1 is treated as 1, which keeps the logarithm finite.
        const double d = std::abs(std::log(std::max(bands[at].frequency, 1) / frequency));
        if (d < distance) {
            distance = d;
            nearest = band;
        }
    }
    return nearest;
}

}  // namespace

FilterPlacement::Result FilterPlacement::place(const ChannelEqualizers& bands,
                                               const FilterText::Parsed& list,
                                               const std::function<bool(int)>& offered, int limit) {
    Result result;
    result.bands = bands;
    // A band starts free only if `offered` accepts it. Taking it clears the flag, so no two
    // filters share a band.
    std::vector<bool> free(bandCount);
    for (int band = 0; band < bandCount; ++band) {
        free[static_cast<std::size_t>(band)] = offered(band);
    }
    for (const auto& unread : list.unread) {
        result.notes.push_back({Note::unread, unread.line, unread.text, 0, 0});
    }
    // The preamp is only reported; no band or gain takes it into account.
    if (list.preamp) {
        result.notes.push_back({Note::preampIgnored, 0, {}, *list.preamp, 0});
    }
    // Only entries written below are marked enabled 1, and the final merge keys on that mark.
    std::vector<EqualizerModel> placedBands(bandCount);
    for (const auto& filter : list.filters) {
        if (!filter.on) {
            continue;
        }
        if (filter.type != "PK") {
            result.notes.push_back({Note::notPeaking, filter.line, filter.type, 0, 0});
            continue;
        }
        // A zero gain is skipped before the limit test, so it never counts towards `limit`.
        if (filter.gain == 0) {
            continue;
        }
        // Once `limit` filters are placed, every later one gets an `overLimit` note carrying the
        // limit.
        if (result.placed == limit) {
            result.notes.push_back(
                {Note::overLimit, filter.line, {}, 0, static_cast<double>(limit)});
            continue;
        }
        // The band is chosen before rounding. If the gain then rounds to 0, the `continue` below
        // leaves that band free.
        const int band = nearestFreeBand(bands, free, filter.frequency);
        if (band < 0) {
            result.notes.push_back({Note::noBandLeft, filter.line, {}, 0, 0});
            continue;
        }
        const int frequency =
            std::clamp(static_cast<int>(std::lround(filter.frequency)), minFrequency, maxFrequency);
        // Gain rounds to quarter steps and Q to tenths. For example, gain 3.1 becomes 3.0 (note
        // 3.1 → 3.0), and Q 1.41 becomes 1.4.
        const double gain = std::clamp(std::round(filter.gain * 4) / 4, minGain, maxGain);
        const double q = std::clamp(std::round(filter.q * 10) / 10, minQ, maxQ);
        // The note compares against the final value, so clamping alone also produces one.
        if (gain != filter.gain) {
            result.notes.push_back({Note::gainChanged, filter.line, {}, filter.gain, gain});
        }
        // A band at 0 dB is off: such a filter takes no band.
        if (gain == 0) {
            continue;
        }
        // The integer result is compared with the parsed double, so 1000.4 Hz gives a
        // `frequencyMoved` note to 1000.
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
        // Gain is stored times 100 and Q times 10. For example, 3.25 becomes 325 and 1.4 becomes
        // 14.
        placedBands[at] = {1, static_cast<int>(std::lround(gain * 100)), frequency,
                           static_cast<int>(std::lround(q * 10))};
        result.takenBands.push_back(band);
        ++result.placed;
    }
    // This runs over every band, not only the offered ones. Any band without a placed filter keeps
    // its frequency and Q but gets gain 0 and is disabled.
    for (int band = 0; band < bandCount; ++band) {
        const auto at = static_cast<std::size_t>(band);
        if (placedBands[at].enabled == 1) {
            result.bands[at] = placedBands[at];
        } else {
            result.bands[at].gain = 0;
            result.bands[at].enabled = 0;
        }
    }
    return result;
}
