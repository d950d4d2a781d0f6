/*
 * Checks FilterText and FilterPlacement. FilterText reads and writes lines of the form "Filter n:
 * ON PK Fc … Hz Gain … dB Q …" along with a Preamp line. FilterPlacement::place fits parsed
 * filters into a channel's equalizer bands: each filter takes the nearest band that the predicate
 * allows and that is still free. Values are rounded or clamped to what a band holds, and at most
 * the given number of filters are placed. Every change or refusal is reported as a Note carrying
 * the filter's text line.
 */
#include "core/filter_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/data_center/mode_model.h"
#include "core/filter_placement.h"

namespace {

using Note = FilterPlacement::Note;

// A predicate that offers every band.
bool everyBand(int) {
    return true;
}

TEST(FilterTextParse, ReadsTheCommonFormsAndSaysWhatItCannot) {
    // Keywords are read regardless of case and spacing, and "Filter:" needs no number. An OFF
    // filter is still returned, with on set to false. The comment and the Preamp line produce no
    // filter. The seventh text line has no Fc, so it goes to unread along with "nonsense". Text
    // lines are counted from 1.
    const auto parsed = FilterText::parse(
        "Preamp: -4 dB\n"
        "# a comment\n"
        "Filter 1: ON PK Fc 100 Hz Gain -3.5 dB Q 2.5\n"
        "Filter  2 :\tON  pk   fc 1000.5 hz gain 2 db q 1\n"
        "Filter: ON LS Fc 80 Hz Gain 3 dB Q 0.7\n"
        "Filter 4: OFF None\n"
        "Filter 5: ON PK Gain 3 dB\n"
        "nonsense\n");
    EXPECT_EQ(parsed.preamp, -4.0);
    ASSERT_EQ(parsed.filters.size(), 4U);
    EXPECT_EQ(parsed.filters[0].type, "PK");
    EXPECT_DOUBLE_EQ(parsed.filters[0].gain, -3.5);
    EXPECT_DOUBLE_EQ(parsed.filters[1].frequency, 1000.5);
    EXPECT_EQ(parsed.filters[1].line, 4);
    EXPECT_EQ(parsed.filters[2].type, "LS");
    EXPECT_FALSE(parsed.filters[3].on);
    ASSERT_EQ(parsed.unread.size(), 2U);
    EXPECT_EQ(parsed.unread[0].line, 7);
    EXPECT_EQ(parsed.unread[1].text, "nonsense");
}

// Bands 1 kHz apart from 20 Hz up: a filter's nearest band is plain to see.
ChannelEqualizers spreadBands() {
    ChannelEqualizers bands{};
    for (int band = 0; band < bandCount; ++band) {
        // Each band's frequency is 1.2 times the previous one, starting at 20 Hz and truncated to
        // an int. Band 10, for example, is 20 × 6.1917 = 123 Hz. Every band starts disabled, with
        // gain 0 and Q 70.
        bands[band] = {0, 0, static_cast<int>(20 * std::pow(1.2, band)), 70};
    }
    return bands;
}

TEST(FilterPlacement, TenFiltersTakeTheirNearestBandsWithRoundedGains) {
    const auto bands = spreadBands();
    std::string text;
    for (int i = 0; i < 10; ++i) {
        text += "Filter " + std::to_string(i + 1) + ": ON PK Fc " +
                std::to_string(bands[3 * i].frequency) + " Hz Gain -2.1 dB Q 3\n";
    }
    const auto result = FilterPlacement::place(bands, FilterText::parse(text), everyBand, 36);
    EXPECT_EQ(result.placed, 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(result.takenBands[i], 3 * i);
        // A gain of -2.1 dB rounds to the nearest quarter dB, -2.0, which is stored in hundredths
        // as -200. A Q of 3 is stored in tenths as 30. Bands no filter took stay disabled.
        EXPECT_EQ(result.bands[3 * i], (EqualizerModel{1, -200, bands[3 * i].frequency, 30}));
        EXPECT_EQ(result.bands[3 * i + 1].enabled, 0);
    }
    // The rounding of each gain to a quarter dB is said.
    EXPECT_EQ(result.notes.size(), 10U);
    // The note gives the text line, the value asked for (-2.1) and the value placed (-2.0).
    EXPECT_EQ(result.notes[0], (Note{Note::gainChanged, 1, {}, -2.1, -2.0}));
}

TEST(FilterPlacement, CrowdedShelvesExtraFiltersAndOutOfRangeValuesAreSaid) {
    const auto bands = spreadBands();
    // Two filters nearest band 10: the second goes to a neighbour; its frequency stays its own.
    const auto f = bands[10].frequency;
    std::string text = "Filter: ON PK Fc " + std::to_string(f) + " Hz Gain 3 dB Q 2\n" +
                       "Filter: ON PK Fc " + std::to_string(f + 1) + " Hz Gain 14 dB Q 20\n" +
                       "Filter: ON HP Fc 40 Hz\n";
    for (int i = 0; i < 37; ++i) {
        text += "Filter: ON PK Fc 1000 Hz Gain 1 dB Q 1\n";
    }
    // Band 7 is not offered.
    const auto result = FilterPlacement::place(
        bands, FilterText::parse(text), [](int band) { return band != 7; }, 36);
    EXPECT_EQ(result.takenBands[0], 10);
    EXPECT_TRUE(result.takenBands[1] == 9 || result.takenBands[1] == 11);
    EXPECT_EQ(result.bands[result.takenBands[1]].frequency, f + 1);
    // The second filter's 14 dB is clamped to 1000, that is 10 dB, and its Q of 20 to 100. Both
    // changes are reported with their own notes.
    EXPECT_EQ(result.bands[result.takenBands[1]].gain, 1000);
    EXPECT_EQ(result.bands[result.takenBands[1]].q, 100);
    EXPECT_EQ(result.bands[7].enabled, 0);
    EXPECT_EQ(result.placed, 35);
    const auto has = [&result](Note::Kind kind, int line) {
        return std::any_of(result.notes.begin(), result.notes.end(), [&](const Note& note) {
            return note.kind == kind && note.line == line;
        });
    };
    EXPECT_TRUE(has(Note::gainChanged, 2));
    EXPECT_TRUE(has(Note::qChanged, 2));
    EXPECT_TRUE(has(Note::notPeaking, 3));
    EXPECT_TRUE(has(Note::noBandLeft, 40));
    EXPECT_FALSE(has(Note::noBandLeft, 36));

    // With a limit of 20, placing stops at 20 filters and one note reports that the limit was
    // reached.
    const auto limited = FilterPlacement::place(bands, FilterText::parse(text), everyBand, 20);
    EXPECT_EQ(limited.placed, 20);
    EXPECT_TRUE(std::any_of(limited.notes.begin(), limited.notes.end(),
                            [](const Note& note) { return note.kind == Note::overLimit; }));
}

TEST(FilterPlacement, AnExportedChannelComesBackAsItWas) {
    auto bands = spreadBands();
    bands[4] = {1, -325, 64, 45};
    bands[20] = {1, 600, 950, 12};
    bands[31] = {1, -1200, 5000, 100};
    bands[33] = {0, 300, 7000, 20};  // off: not exported
    const auto text = FilterText::write(bands, "1L, Mode 1");
    // Only enabled bands are written, numbered from 1 in band order and preceded by the title as a
    // "#" comment. Stored values are converted back to units: -325 becomes -3.25 dB and a Q of 45
    // becomes 4.5.
    EXPECT_EQ(text,
              "# 1L, Mode 1\n"
              "Filter 1: ON PK Fc 64 Hz Gain -3.25 dB Q 4.5\n"
              "Filter 2: ON PK Fc 950 Hz Gain 6 dB Q 1.2\n"
              "Filter 3: ON PK Fc 5000 Hz Gain -12 dB Q 10\n");
    const auto back = FilterPlacement::place(bands, FilterText::parse(text), everyBand, 36);
    // Placing the written text again needs no rounding and no moves, so there are no notes and the
    // three bands come back exactly as they were.
    EXPECT_TRUE(back.notes.empty());
    for (const int band : {4, 20, 31}) {
        EXPECT_EQ(back.bands[band], bands[band]) << band;
    }
    EXPECT_EQ(back.bands[33].enabled, 0);
}

}  // namespace
