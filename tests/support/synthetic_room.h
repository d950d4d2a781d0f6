/*
 * Builds measured responses as export text, and the cases the automatic EQ is tried on. At each
 * point SyntheticRoom adds a base level, a tilt, the response of the settings played, a small
 * ripple and its peaking modes. text renders the result and measure parses it back into a
 * Measurement. FitCase pairs named positions with the current settings, a band layout, a limit and
 * fit settings. fitCases builds the fixed list, and PrintTo gives gtest each case's name.
 */
#pragma once

// Measured responses made of known parts, and the cases the automatic EQ is tried on: its tests
// check them, its benchmark times them against a reference fit.
#include <cmath>
#include <cstdio>
#include <ostream>
#include <string>
#include <vector>

#include "core/measurements/measurement.h"
#include "core/measurements/target_match.h"
#include "core/response/output_response.h"

struct SyntheticRoom {
    // One peaking resonance, added through OutputResponse::peakingDb.
    struct Mode {
        double frequency;
        double gain;
        double q;
    };
    std::vector<Mode> modes;
    // dB per octave about 1 kHz.
    double tilt = 0;
    // What the output played while it was measured.
    OutputSettings playing{};
    double level = 85;

    // Points about 1/96 octave apart from 20 Hz to 20 kHz, with a small ripple no EQ should chase.
    std::string text() const {
        // 957 steps over a 1000:1 span of about 9.97 octaves give about 96 per octave. k = 0 gives
        // 20 Hz and k = 957 gives 20000 Hz.
        constexpr int steps = 957;
        std::vector<double> frequencies;
        for (int k = 0; k <= steps; ++k) {
            frequencies.push_back(20 * std::pow(1000.0, static_cast<double>(k) / steps));
        }
        const auto played = OutputResponse::db(playing, frequencies);
        std::string text = "* Freq(Hz) SPL(dB)\n";
        for (std::size_t i = 0; i < frequencies.size(); ++i) {
            const double f = frequencies[i];
            const auto point = OutputResponse::point(f);
            // The tilt is zero at 1 kHz. With -1.5, 250 Hz lies 2 octaves below and gains 3 dB,
            // and 8 kHz loses 4.5 dB. The ripple is 0.3 dB and repeats about every 0.1 octave,
            // since 2π / 61 ≈ 0.103.
            double level = this->level + tilt * std::log2(f / 1000) + played[i] +
                           0.3 * std::sin(std::log2(f) * 61);
            for (const auto& mode : modes) {
                level += OutputResponse::peakingDb(mode.frequency, mode.gain, mode.q, point);
            }
            char line[64];
            std::snprintf(line, sizeof line, "%.6f\t%.6f\n", f, level);
            text += line;
        }
        return text;
    }

    Measurement measure() const {
        std::string error;
        return *Measurement::parse(text(), error);
    }
};

struct FitCase {
    std::string name;
    std::vector<SyntheticRoom> positions;
    // The settings now; each position was measured with `now` unless `measuredFlat`.
    OutputSettings now{};
    // When true, each position counts as measured with flat settings rather than with now.
    bool measuredFlat = true;
    // Band indices taken out of the layout.
    std::vector<int> missingBands;
    int limit = 36;
    TargetMatch::Settings settings{};
};

inline OutputSettings withHighPass(int frequency, int slope) {
    OutputSettings settings;
    settings.crossOver.highFrequency = frequency;
    settings.crossOver.highSlope = slope;
    return settings;
}

// Found by argument-dependent lookup, so gtest shows a parameterised case by its name instead of
// its bytes.
inline void PrintTo(const FitCase& fitCase, std::ostream* out) {
    *out << fitCase.name;
}

inline FitCase fitCase(std::string name, std::vector<SyntheticRoom> positions) {
    FitCase made;
    made.name = std::move(name);
    made.positions = std::move(positions);
    return made;
}

inline std::vector<FitCase> fitCases() {
    // Six modes. The tilt, the settings played and the level of 85 keep their defaults.
    const SyntheticRoom modes{
        {{45, 9, 5}, {90, 6, 4}, {160, -5, 3}, {700, 3, 2}, {2500, -4, 1.5}, {9000, 2, 1}}};
    std::vector<FitCase> cases;
    cases.push_back(fitCase("room modes", {modes}));
    cases.push_back(
        fitCase("deep narrow null", {SyntheticRoom{{{120, 5, 3}, {180, -22, 9}, {1200, -3, 2}}}}));
    // No modes, and a tilt of -1.5 dB per octave.
    cases.push_back(fitCase("tilt", {SyntheticRoom{{}, -1.5}}));
    // Both positions share the 60 Hz mode but have opposite 300 Hz modes, +7 and -7 dB.
    cases.push_back(fitCase(
        "two positions that disagree",
        {SyntheticRoom{{{60, 6, 5}, {300, 7, 6}}}, SyntheticRoom{{{60, 6, 5}, {300, -7, 6}}}}));
    auto reduced = fitCase("layout 31", {modes});
    reduced.missingBands = {1, 8, 15, 29, 30};
    cases.push_back(reduced);
    auto limited = fitCase("a limit of 10 active bands", {modes});
    limited.limit = 10;
    cases.push_back(limited);
    auto cutsOnly = fitCase("cuts only", {modes});
    cutsOnly.settings.cutsOnly = true;
    cases.push_back(cutsOnly);
    SyntheticRoom tweeterRoom{{{3000, 4, 3}, {8000, -5, 2}}};
    // A 2000 Hz high-pass at slope -24 is the response played while measuring.
    tweeterRoom.playing = withHighPass(2000, -24);
    auto tweeter = fitCase("a tweeter measured with its high-pass on", {tweeterRoom});
    // The settings now match what was played, and measuredFlat is false, so the fit must not treat
    // the high-pass as part of the room.
    tweeter.now = tweeterRoom.playing;
    tweeter.measuredFlat = false;
    cases.push_back(tweeter);
    return cases;
}
