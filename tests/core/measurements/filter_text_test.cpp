/*
 * Tests reading equalizer filter lists written as text and placing them on a channel's bands.
 * FilterText::parse turns lines into filters with their line numbers, listing lines it cannot read
 * and counting those it skips; FilterPlacement::place then puts each peaking filter on the nearest
 * band the predicate offers, up to a limit, and returns the new bands, which bands were taken and
 * notes on every value held, rounded or left out. FilterText::write goes the other way, and a
 * written channel placed back onto the same bands comes back unchanged.
 */
#include "core/measurements/filter_text.h"

#include <gtest/gtest.h>

#include <cmath>

#include "core/measurements/filter_placement.h"
#include "core/store/mode_model.h"

namespace {

using Note = FilterPlacement::Note;

// Offers every band to the placement.
bool everyBand(int) {
    return true;
}

// Bands 1 kHz apart from 20 Hz up: a filter's nearest band is plain to see.
ChannelEqualizers spreadBands() {
    ChannelEqualizers bands{};
    for (int band = 0; band < bandCount; ++band) {
        // Band b sits at 20·1.2^b Hz truncated: band 0 at 20 Hz, band 9 at 103 Hz, band 10 at 123
        // Hz; all start off with no gain.
        bands[band] = {0, 0, static_cast<int>(20 * std::pow(1.2, band)), 70};
    }
    return bands;
}

TEST(FilterTextParse, ReadsTheCommonFormsAndSaysWhatItCannot) {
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
    EXPECT_EQ(parsed.unread, (std::vector<FilterText::Unread>{{7, FilterText::Unread::noFrequency,
                                                               "Filter 5: ON PK Gain 3 dB"}}));
    EXPECT_EQ(parsed.skipped, 1);
}

// A measurement program's export as saved on Windows: its header is skipped as a whole, empty
// slots ("None") are no filters, and a value that is not a number keeps its filter out, saying so.
TEST(FilterTextParse, AMeasurementProgramsExportSkipsItsHeaderOnceAndNamesWhatItCannotRead) {
    const auto parsed = FilterText::parse(
        "Filter Settings file\r\n"
        "\r\n"
        "Room EQ V5.31\r\n"
        "Dated: 12 Mar 2024 14:02:37\r\n"
        "\r\n"
        "Notes:\r\n"
        "\r\n"
        "Equaliser: Generic\r\n"
        "Average 1\r\n"
        "Filter  1: ON  PK       Fc   63.5 Hz  Gain  -5.0 dB  Q  4.00\r\n"
        "Filter  2: OFF None\r\n"
        "Filter  3: ON  None\r\n"
        "Filter  4: ON  PK       Fc   1000 Hz  Gain  nan dB  Q  2.00\r\n"
        "Filter  5: ON  PK       Fc   inf Hz  Gain  -2.0 dB  Q  2.00\r\n"
        "Filter  6: ON  PK       Fc   2000 Hz  Gain  +2.5 dB  Q  1\r\n"
        "Filter  7: ON  PK       Fc   3000 Hz  Gain  -1 dB  Q\r\n");
    EXPECT_EQ(parsed.skipped, 6);
    using Unread = FilterText::Unread;
    // nan and inf values and a Q with no number keep their filters out, each noted with its line.
    EXPECT_EQ(
        parsed.unread,
        (std::vector<Unread>{
            {13, Unread::notANumber, "Filter  4: ON  PK       Fc   1000 Hz  Gain  nan dB  Q  2.00"},
            {14, Unread::notANumber, "Filter  5: ON  PK       Fc   inf Hz  Gain  -2.0 dB  Q  2.00"},
            {16, Unread::notANumber, "Filter  7: ON  PK       Fc   3000 Hz  Gain  -1 dB  Q"}}));
    // Four filters are read: 1, 2 and 3, which are not on, and 6 with its gain of +2.5.
    ASSERT_EQ(parsed.filters.size(), 4U);
    EXPECT_DOUBLE_EQ(parsed.filters[0].frequency, 63.5);
    EXPECT_FALSE(parsed.filters[1].on);
    EXPECT_FALSE(parsed.filters[2].on);
    EXPECT_DOUBLE_EQ(parsed.filters[3].gain, 2.5);

    const auto result = FilterPlacement::place(spreadBands(), parsed, everyBand, 36);
    EXPECT_EQ(result.placed, 2);
    EXPECT_EQ(result.notes, (std::vector<Note>{
                                {Note::skipped, 0, {}, 0, 0, 6},
                                {Note::notANumber, 13, parsed.unread[0].text, 0, 0},
                                {Note::notANumber, 14, parsed.unread[1].text, 0, 0},
                                {Note::notANumber, 16, parsed.unread[2].text, 0, 0},
                                {Note::frequencyMoved, 10, {}, 63.5, 64},
                            }));
}

TEST(FilterPlacement, TenFiltersTakeTheirNearestBandsWithRoundedGains) {
    const auto bands = spreadBands();
    std::string text;
    for (int i = 0; i < 10; ++i) {
        // Ten filters at the frequencies of bands 0, 3, …, 27, each at −2.1 dB and Q 3.
        text += "Filter " + std::to_string(i + 1) + ": ON PK Fc " +
                std::to_string(bands[3 * i].frequency) + " Hz Gain -2.1 dB Q 3\n";
    }
    const auto result = FilterPlacement::place(bands, FilterText::parse(text), everyBand, 36);
    EXPECT_EQ(result.placed, 10);
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(result.takenBands[i], 3 * i);
        // −2.1 dB rounds to the quarter dB −2.0, stored as −200 hundredths, and Q 3 as 30 tenths;
        // the bands between stay off.
        EXPECT_EQ(result.bands[3 * i], (EqualizerModel{1, -200, bands[3 * i].frequency, 30}));
        EXPECT_EQ(result.bands[3 * i + 1].enabled, 0);
    }
    // The rounding of each gain to a quarter dB is said.
    EXPECT_EQ(result.notes.size(), 10U);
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

    // A limit of 20 stops placing at 20 and says so with an overLimit note.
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
    // Only enabled bands are written, in band order and numbered from 1, under the name as a
    // comment; −325 hundredths reads −3.25 dB and 45 tenths Q 4.5.
    const auto text = FilterText::write(bands, "1L, Mode 1");
    EXPECT_EQ(text,
              "# 1L, Mode 1\n"
              "Filter 1: ON PK Fc 64 Hz Gain -3.25 dB Q 4.5\n"
              "Filter 2: ON PK Fc 950 Hz Gain 6 dB Q 1.2\n"
              "Filter 3: ON PK Fc 5000 Hz Gain -12 dB Q 10\n");
    const auto back = FilterPlacement::place(bands, FilterText::parse(text), everyBand, 36);
    EXPECT_TRUE(back.notes.empty());
    for (const int band : {4, 20, 31}) {
        EXPECT_EQ(back.bands[band], bands[band]) << band;
    }
    EXPECT_EQ(back.bands[33].enabled, 0);
}

// A value beyond a limit is held at that limit before it becomes an integer: a frequency an int
// cannot hold is 20 kHz like 50 kHz, and one below 0 Hz is 20 Hz, placed on the band nearest there.
TEST(FilterPlacement, ValuesBeyondTheLimitsAreHeldAtThemAndSaid) {
    struct Case {
        const char* filter;
        EqualizerModel band;
        std::vector<Note> notes;
    };
    // Each case gives the band expected and the note holding the value as read and as held:
    // frequencies between 20 Hz and 20 kHz, gains between −30 and 10 dB, Q between 0.1 and 10.
    const std::vector<Case> cases = {
        {"Fc 50000 Hz Gain -3 dB Q 2",
         {1, -300, 20000, 20},
         {{Note::frequencyMoved, 1, {}, 5e4, 2e4}}},
        {"Fc 3e9 Hz Gain -3 dB Q 2",
         {1, -300, 20000, 20},
         {{Note::frequencyMoved, 1, {}, 3e9, 2e4}}},
        {"Fc 1e20 Hz Gain -3 dB Q 2",
         {1, -300, 20000, 20},
         {{Note::frequencyMoved, 1, {}, 1e20, 2e4}}},
        {"Fc -50 Hz Gain -3 dB Q 2", {1, -300, 20, 20}, {{Note::frequencyMoved, 1, {}, -50, 20}}},
        {"Fc 0 Hz Gain -3 dB Q 2", {1, -300, 20, 20}, {{Note::frequencyMoved, 1, {}, 0, 20}}},
        {"Fc 100 Hz Gain 1e20 dB Q 2", {1, 1000, 100, 20}, {{Note::gainChanged, 1, {}, 1e20, 10}}},
        {"Fc 100 Hz Gain -3e9 dB Q 2",
         {1, -3000, 100, 20},
         {{Note::gainChanged, 1, {}, -3e9, -30}}},
        {"Fc 100 Hz Gain -3 dB Q 1e20", {1, -300, 100, 100}, {{Note::qChanged, 1, {}, 1e20, 10}}},
        {"Fc 100 Hz Gain -3 dB Q -3e9", {1, -300, 100, 1}, {{Note::qChanged, 1, {}, -3e9, 0.1}}},
    };
    const auto bands = spreadBands();
    for (const auto& c : cases) {
        const auto result = FilterPlacement::place(
            bands, FilterText::parse(std::string("Filter 1: ON PK ") + c.filter), everyBand, 36);
        ASSERT_EQ(result.placed, 1) << c.filter;
        const auto band = result.takenBands[0];
        EXPECT_EQ(result.bands[band], c.band) << c.filter;
        EXPECT_EQ(result.notes, c.notes) << c.filter;
        // The band nearest the held frequency, not one picked from an unreadable distance.
        EXPECT_EQ(band, c.band.frequency == 20000 ? bandCount - 1
                        : c.band.frequency == 20  ? 0
                                                  : 9)
            << c.filter;
    }
}

// The bands that were active and that no filter takes are switched off; the placement says how
// many before anything is applied, and says nothing when none was active or nothing is placed.
TEST(FilterPlacement, TheActiveBandsNoFilterTakesAreCountedAsSetToZero) {
    auto bands = spreadBands();
    // Three active bands with gain, one active but flat and one off with gain.
    bands[3] = {1, -450, bands[3].frequency, 20};
    bands[12] = {1, 300, bands[12].frequency, 10};
    bands[20] = {1, 600, bands[20].frequency, 30};
    bands[25] = {1, 0, bands[25].frequency, 30};    // on, but flat
    bands[30] = {0, 500, bands[30].frequency, 30};  // off
    const auto list = FilterText::parse(
        "Filter 1: ON PK Fc " + std::to_string(bands[12].frequency) + " Hz Gain -2 dB Q 3\n");
    const auto result = FilterPlacement::place(bands, list, everyBand, 36);
    ASSERT_EQ(result.takenBands, std::vector<int>{12});
    // The filter takes band 12, so only bands 3 and 20 count as cleared; bands 25 and 30 are not
    // counted yet still end off at zero.
    EXPECT_EQ(result.notes, (std::vector<Note>{{Note::othersCleared, 0, {}, 0, 0, 2}}));
    for (const int band : {3, 20, 25, 30}) {
        EXPECT_EQ(result.bands[band].enabled, 0) << band;
        EXPECT_EQ(result.bands[band].gain, 0) << band;
    }

    // With no band active there is nothing to clear and nothing to say.
    EXPECT_TRUE(FilterPlacement::place(spreadBands(), list, everyBand, 36).notes.empty());
    const auto shelves = FilterText::parse("Filter 1: ON LS Fc 80 Hz Gain 3 dB Q 0.7\n");
    // A shelf alone places nothing, so no cleared count appears, only its notPeaking note with the
    // type read.
    EXPECT_EQ(FilterPlacement::place(bands, shelves, everyBand, 36).notes,
              (std::vector<Note>{{Note::notPeaking, 1, "LS", 0, 0}}));
}

}  // namespace
