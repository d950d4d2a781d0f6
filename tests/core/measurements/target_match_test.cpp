// The automatic EQ on synthetic rooms: every rule of the processor's bands, the figure falling,
// no boost where none helps, the double-counted crossover gone, and the cases it refuses.
#include "core/measurements/target_match.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "support/synthetic_room.h"

namespace {

// Each Position points into measurements, which is filled before any pointer is taken. Returning
// Prepared moves its vectors, which keeps their buffers and so keeps the pointers valid.
struct Prepared {
    std::vector<Measurement> measurements;
    std::vector<TargetMatch::Position> positions;
};

Prepared prepare(const FitCase& fitCase) {
    Prepared prepared;
    for (const auto& room : fitCase.positions) {
        prepared.measurements.push_back(room.measure());
    }
    for (const auto& measurement : prepared.measurements) {
        prepared.positions.push_back(
            {&measurement, fitCase.measuredFlat ? OutputSettings{} : fitCase.now});
    }
    return prepared;
}

std::function<bool(int)> offeredIn(const FitCase& fitCase) {
    // The lambda copies the missing-band list, so it outlives fitCase. Any band not listed counts
    // as offered.
    return [missing = fitCase.missingBands](int band) {
        return std::find(missing.begin(), missing.end(), band) == missing.end();
    };
}

// Nearest on a log scale. The strict comparison keeps the lower index on a tie.
std::size_t nearestIndex(const TargetError::Grid& grid, double hertz) {
    std::size_t best = 0;
    for (std::size_t i = 0; i < grid.size(); ++i) {
        if (std::abs(std::log(grid.frequencies[i] / hertz)) <
            std::abs(std::log(grid.frequencies[best] / hertz))) {
            best = i;
        }
    }
    return best;
}

class TargetMatchCase : public ::testing::TestWithParam<FitCase> {};

TEST_P(TargetMatchCase, KeepsEveryRuleOfTheBandsAndLowersTheError) {
    const auto& fitCase = GetParam();
    const auto prepared = prepare(fitCase);
    std::string error;
    const auto proposal = TargetMatch::propose(prepared.positions, fitCase.now, offeredIn(fitCase),
                                               fitCase.limit, fitCase.settings, error);
    ASSERT_TRUE(proposal) << error;
    const auto problem = TargetMatch::problem(
        prepared.positions, fitCase.now, fitCase.settings.target, proposal->from, proposal->to);
    // boostBarred marks the grid points where a positive gain may not sit.
    const auto barred = EqFit::boostBarred(problem);
    // With cutsOnly, the ceiling for any gain is 0.
    const double upper = fitCase.settings.cutsOnly ? 0 : fitCase.settings.maxBoost;

    int active = 0;
    for (int b = 0; b < bandCount; ++b) {
        const auto& band = proposal->bands[static_cast<std::size_t>(b)];
        SCOPED_TRACE("band " + std::to_string(b + 1));
        if (!offeredIn(fitCase)(b)) {
            EXPECT_EQ(band, fitCase.now.bands[static_cast<std::size_t>(b)]);
            continue;
        }
        // A switched-off band must also carry zero gain.
        if (band.enabled == 0) {
            EXPECT_EQ(band.gain, 0);
            continue;
        }
        ++active;
        // Gains are in hundredths of upper's unit. They come in steps of 25, are at least 50 in
        // size, and run from -3000 up to upper times 100.
        EXPECT_EQ(band.gain % 25, 0);
        EXPECT_GE(std::abs(band.gain), 50);
        EXPECT_GE(band.gain, -3000);
        EXPECT_LE(band.gain, upper * 100);
        // Frequencies are whole numbers, so the fitted range is widened to the integers around it.
        EXPECT_GE(band.frequency, std::floor(proposal->from));
        EXPECT_LE(band.frequency, std::ceil(proposal->to));
        EXPECT_GE(band.q, 1);
        EXPECT_LE(band.q, 100);
        if (band.gain > 0) {
            // A boosting band must not centre on a barred grid point.
            EXPECT_FALSE(barred[nearestIndex(problem.grid, band.frequency)]);
        }
    }
    EXPECT_GT(active, 0);
    EXPECT_LE(active, fitCase.limit);
    // Every active band is one the fit produced, and no more than the limit.
    EXPECT_EQ(active, static_cast<int>(proposal->fit.bands.size()));

    // What lands on the bands is what was fitted, and the figure is the fit's.
    const auto eq = OutputResponse::bandsDb(proposal->bands, problem.grid.frequencies);
    std::vector<double> predicted(eq.size());
    for (std::size_t i = 0; i < eq.size(); ++i) {
        // The prediction adds measured level, crossover and EQ curve. The error of that sum must
        // reproduce the fit's errorAfter to within 1e-3.
        predicted[i] = problem.measured[i] + problem.crossOvers[i] + eq[i];
        if (i >= problem.grid.first && i < problem.grid.last) {
            // Inside the range, the summed EQ curve may not exceed upper, with 1e-6 left for
            // rounding.
            EXPECT_LE(eq[i], upper + 1e-6) << problem.grid.frequencies[i] << " Hz";
        }
    }
    EXPECT_NEAR(TargetError::of(problem.grid, predicted, problem.target), proposal->fit.errorAfter,
                1e-3);
    EXPECT_LT(proposal->fit.errorAfter, proposal->fit.errorBefore);
}

INSTANTIATE_TEST_SUITE_P(SyntheticRooms, TargetMatchCase, ::testing::ValuesIn(fitCases()),
                         [](const ::testing::TestParamInfo<FitCase>& info) {
                             std::string name;
                             for (const char c : info.param.name) {
                                 // Test names accept only letters, digits and underscores, so
                                 // anything else becomes an underscore. "deep narrow null" becomes
                                 // deep_narrow_null.
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             }
                             return name;
                         });

// Looks up a case in fitCases by its exact name.
FitCase caseNamed(const std::string& name) {
    const auto cases = fitCases();
    return *std::find_if(cases.begin(), cases.end(),
                         [&](const FitCase& c) { return c.name == name; });
}

EqFit::Problem problemOf(const FitCase& fitCase, const Prepared& prepared) {
    const auto range =
        TargetMatch::range(prepared.positions, fitCase.now.crossOver, std::nullopt, std::nullopt);
    // The problem covers the range computed from the positions and the current crossover.
    return TargetMatch::problem(prepared.positions, fitCase.now, fitCase.settings.target,
                                range->first, range->second);
}

TEST(TargetMatchTest, ANarrowDeepNullAndDisagreeingPositionsAreBarredToBoosts) {
    const auto nullCase = caseNamed("deep narrow null");
    const auto nullProblem = problemOf(nullCase, prepare(nullCase));
    const auto nullBarred = EqFit::boostBarred(nullProblem);
    // The null near 180 Hz is barred to boosts, while 120 Hz and 1200 Hz stay open.
    EXPECT_TRUE(nullBarred[nearestIndex(nullProblem.grid, 180)]);
    EXPECT_FALSE(nullBarred[nearestIndex(nullProblem.grid, 120)]);
    EXPECT_FALSE(nullBarred[nearestIndex(nullProblem.grid, 1200)]);

    const auto twoCase = caseNamed("two positions that disagree");
    const auto twoProblem = problemOf(twoCase, prepare(twoCase));
    const auto twoBarred = EqFit::boostBarred(twoProblem);
    // Where the two positions differ by more than 10 at 300 Hz, boosting is barred. At 60 Hz they
    // agree within 1, and it stays open.
    EXPECT_GT(twoProblem.spread[nearestIndex(twoProblem.grid, 300)], 10);
    EXPECT_TRUE(twoBarred[nearestIndex(twoProblem.grid, 300)]);
    EXPECT_FALSE(twoBarred[nearestIndex(twoProblem.grid, 60)]);
    EXPECT_LT(twoProblem.spread[nearestIndex(twoProblem.grid, 60)], 1);
}

TEST(TargetMatchTest, AMeasurementTakenWithTheHighPassOnIsNotFilteredTwice) {
    const auto tweeter = caseNamed("a tweeter measured with its high-pass on");
    const auto prepared = prepare(tweeter);
    const auto range =
        TargetMatch::range(prepared.positions, tweeter.now.crossOver, std::nullopt, std::nullopt);
    ASSERT_TRUE(range);
    // The range follows the tweeter's high-pass corner up to 20 kHz.
    EXPECT_DOUBLE_EQ(range->first, 2000);
    EXPECT_DOUBLE_EQ(range->second, 20000);
    // Taken as measured flat, the high-pass would count twice: 3 dB more down at its corner.
    auto flatTaken = prepared.positions;
    flatTaken[0].measuredWith = {};
    // right keeps measuredWith from the case; wrong clears it in its copy, as though measured
    // flat.
    const auto right = TargetMatch::problem(prepared.positions, tweeter.now, {}, 2000, 20000);
    const auto wrong = TargetMatch::problem(flatTaken, tweeter.now, {}, 2000, 20000);
    SyntheticRoom bare = tweeter.positions[0];
    bare.playing = {};
    const auto bareLevels =
        bare.measure().levelsAt(right.grid.frequencies, Measurement::Smoothing::octave48);
    const auto corner = nearestIndex(right.grid, 2000);
    // Taking the high-pass out once recovers the bare level at the corner to within 0.3.
    EXPECT_NEAR(right.measured[corner], bareLevels[corner], 0.3);
    EXPECT_NEAR(wrong.measured[corner] - right.measured[corner], -3, 0.2);
}

TEST(TargetMatchTest, RefusesWithoutAMeasurementABandOrARange) {
    const auto fitCase = caseNamed("room modes");
    const auto prepared = prepare(fitCase);
    const auto all = [](int) { return true; };
    std::string error;
    // Each refusal returns nothing and leaves its reason in error: first no positions, then a
    // limit of 0 bands, then a range from 21 kHz to 30 kHz.
    EXPECT_FALSE(TargetMatch::propose({}, {}, all, 36, {}, error));
    EXPECT_EQ(error, "no measurement of this output");
    EXPECT_FALSE(TargetMatch::propose(prepared.positions, {}, all, 0, {}, error));
    EXPECT_EQ(error, "no band to use: the output allows no active band");
    TargetMatch::Settings beyond;
    beyond.from = 21000;
    beyond.to = 30000;
    EXPECT_FALSE(TargetMatch::propose(prepared.positions, {}, all, 36, beyond, error));
    EXPECT_EQ(error, "no range to fit: the range lies outside the measurement or is too narrow");
}

TEST(TargetMatchTest, AskedForFewerBandsItUsesAtMostThose) {
    const auto fitCase = caseNamed("room modes");
    const auto prepared = prepare(fitCase);
    TargetMatch::Settings settings;
    // settings.bands caps the fit at 3 even though the limit allows 36.
    settings.bands = 3;
    std::string error;
    const auto proposal = TargetMatch::propose(
        prepared.positions, {}, [](int) { return true; }, 36, settings, error);
    ASSERT_TRUE(proposal) << error;
    EXPECT_LE(proposal->fit.bands.size(), 3U);
    EXPECT_LT(proposal->fit.errorAfter, proposal->fit.errorBefore);
}

}  // namespace
