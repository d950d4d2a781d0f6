// Measurements and the target on the EQ curve's grid: the predicted curve, what is resampled when,
// a file that fails, and the target with the difference.
#include "core/measurements/eq_measurements.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/models/cross_over.h"
#include "core/models/equalizer.h"
#include "core/response/output_response.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/grid_index.h"
#include "support/synthetic_impulse.h"
#include "support/test_folder.h"

namespace {

// Writes the text to the test folder, replacing any file of the same name, and returns the path
// for load or loadTarget.
std::string writeFile(const std::string& name, const std::string& text) {
    const auto path = testFolder() / name;
    std::ofstream(path) << text;
    return path.string();
}

// Falls by 6 dB per octave from 80 dB at 100 Hz, from 20 Hz to 20 kHz, with a ripple of 2 dB
// that smoothing flattens.
std::string slopeText() {
    // Frequencies rise by 1% per line from 20 Hz, about 695 lines; at 200 Hz the slope gives 80 −
    // 6·1 = 74 dB, to which a ripple of up to ±2 dB is added.
    std::string text = "* Freq(Hz) SPL(dB) Phase(degrees)\n";
    for (double hertz = 20; hertz <= 20000; hertz *= 1.01) {
        const double ripple = std::sin(std::log2(hertz) * 40) * 2;
        text += std::to_string(hertz) + "\t" +
                std::to_string(80 - 6 * std::log2(hertz / 100) + ripple) + "\t0\n";
    }
    return text;
}

class EqMeasurementsTest : public ControllerTest {
protected:
    // Each test starts with channel 0 selected, the response following the store and slope.txt
    // loaded into channel 0; a failed load fails the test and shows the error.
    EqMeasurementsTest() {
        DataCenter::selectedChannel = 0;
        response.followStore();
        std::string error;
        EXPECT_TRUE(measurements.load(0, writeFile("slope.txt", slopeText()), error)) << error;
    }

    EqResponse response;
    EqMeasurements measurements;
};

TEST_F(EqMeasurementsTest, PredictedIsTheMeasurementPlusTheOutputsResponse) {
    // Band 4 of channel 0 becomes a −9 dB dip at 1 kHz, so the response differs from flat only
    // around there.
    Equalizer::setGain({0}, 4, -9);
    Equalizer::setFrequency({0}, 4, 1000);
    const auto& measured = measurements.measured(0);
    const auto& predicted = measurements.predicted(0, response);
    for (const double hertz : {30.0, 200.0, 1000.0, 5000.0, 18000.0}) {
        const auto i = gridIndexNear(hertz);
        // The prediction is exactly the measurement plus the response at the same grid index, and
        // shares the response's frequencies.
        EXPECT_DOUBLE_EQ(predicted[i].gain, measured[i].gain + response.freqGainPairs()[i].gain)
            << hertz;
        EXPECT_DOUBLE_EQ(predicted[i].frequency, response.freqGainPairs()[i].frequency);
    }
    // The dip of the band shows at its frequency only.
    const auto at1k = gridIndexNear(1000);
    EXPECT_LT(predicted[at1k].gain - measured[at1k].gain, -8);
    EXPECT_NEAR(predicted[gridIndexNear(30)].gain - measured[gridIndexNear(30)].gain, 0, 0.1);
    // The slope survives the shift to its average: 6 dB per octave.
    EXPECT_NEAR(measured[gridIndexNear(100)].gain - measured[gridIndexNear(800)].gain, 18, 1);
}

// A tweeter measured with its high-pass on: drawn at the level of its band; the prediction does
// not count the high-pass twice, follows what changed since, and counts the settings in full once
// the user says the output was measured flat.
TEST_F(EqMeasurementsTest, AMeasurementTakenWithTheSettingsOnDoesNotCountThemTwice) {
    // Channel 2's crossover gets the very values the tweeter file is built from, so the file
    // records the settings now on.
    DataCenter::activeMode.crossOvers[2] = {2000, -24, 20000, 0};
    std::string text = "* tweeter\n";
    for (double hertz = 500; hertz <= 20000; hertz *= 1.02) {
        const std::vector<double> at = {hertz};
        // Each line is 90 dB plus the crossover's own response at that frequency, from 500 Hz to
        // 20 kHz in 2% steps.
        text += std::to_string(hertz) + " " +
                std::to_string(90 + OutputResponse::crossOverDb({2000, -24, 20000, 0}, at)[0]) +
                "\n";
    }
    std::string error;
    ASSERT_TRUE(measurements.load(2, writeFile("tweeter.txt", text), error)) << error;
    EqResponse tweeter;
    tweeter.followChannel(2);
    const auto corner = gridIndexNear(2000);
    const auto high = gridIndexNear(8000);
    const auto drop = [&] {
        const auto& predicted = measurements.predicted(2, tweeter);
        return predicted[corner].gain - predicted[high].gain;
    };
    // With the settings counted once, the 2 kHz corner lies about 3 dB below 8 kHz.
    EXPECT_NEAR(drop(), -3, 0.2);
    // Drawn at the level of the band it plays, not of the bass it leaves out.
    EXPECT_NEAR(measurements.measured(2)[high].gain, 0, 0.5);

    // After the corner moves to 1 kHz the drop at 2 kHz is near zero, as the prediction adds only
    // the difference between the new settings and those the file was measured with.
    CrossOver::setHighFrequency({2}, 1000);
    EXPECT_NEAR(drop(), 0, 0.1);
    // Marked measured flat, channel 2 gets the whole crossover added again and the −3 dB returns;
    // channel 0 keeps its own flag.
    measurements.setMeasuredFlat(2, true);
    EXPECT_TRUE(measurements.measuredFlat(2));
    EXPECT_NEAR(drop(), -3, 0.2);
    EXPECT_FALSE(measurements.measuredFlat(0));
}

// Two positions average by power: 80 and 70 dB make 77.4 dB, not 75.
TEST_F(EqMeasurementsTest, SeveralPositionsAverageByPower) {
    // Each file is 80 dB below 1 kHz and `above` dB from there, in 5% steps.
    const auto file = [](const std::string& name, double above) {
        std::string text;
        for (double hertz = 20; hertz <= 20000; hertz *= 1.05) {
            text +=
                std::to_string(hertz) + " " + (hertz < 1000 ? "80" : std::to_string(above)) + "\n";
        }
        return writeFile(name, text);
    };
    std::string error;
    ASSERT_TRUE(measurements.load(4, file("seat.txt", 80), error)) << error;
    // load replaces a channel's positions while add appends one; load on 294 brings them back to
    // one.
    ASSERT_TRUE(measurements.add(4, file("head.txt", 70), error)) << error;
    EXPECT_EQ(measurements.paths(4).size(), 2U);
    EXPECT_EQ(measurements.positions(4).size(), 2U);
    const auto& measured = measurements.measured(4);
    EXPECT_NEAR(measured[gridIndexNear(300)].gain - measured[gridIndexNear(5000)].gain,
                80 - 10 * std::log10((1e8 + 1e7) / 2), 1e-6);
    ASSERT_TRUE(measurements.load(4, file("one.txt", 80), error));
    EXPECT_EQ(measurements.paths(4).size(), 1U);
}

// An impulse response loads as a measurement too, its response taken with its phase.
TEST_F(EqMeasurementsTest, AnImpulseResponseLoadsAsAMeasurementWithItsPhase) {
    SyntheticImpulse pulse;
    pulse.low = 40;
    pulse.seconds = 0.5;
    std::string error;
    // The synthetic impulse is exported as text; loading it gives one position whose points carry
    // a phase and whose level is flat within half a dB from 200 Hz to 5 kHz.
    ASSERT_TRUE(measurements.load(5, writeFile("impulse.txt", impulseExport(pulse.make())), error))
        << error;
    const auto positions = measurements.positions(5);
    ASSERT_EQ(positions.size(), 1U);
    const auto& points = positions[0].measurement->points();
    ASSERT_FALSE(points.empty());
    EXPECT_TRUE(points.front().phase.has_value());
    const auto& measured = measurements.measured(5);
    EXPECT_NEAR(measured[gridIndexNear(200)].gain, measured[gridIndexNear(5000)].gain, 0.5);
}

// A reflection 5 ms after the direct sound combs the response every 200 Hz; a window of 3 ms after
// the peak leaves it out, for every impulse loaded, until the window is automatic again.
TEST_F(EqMeasurementsTest, AShortImpulseWindowLeavesAReflectionOut) {
    SyntheticImpulse pulse;
    // A reflection 5 ms late at −6 dB, half the amplitude, combs the response every 1/0.005 = 200
    // Hz.
    pulse.reflectionDelay = 0.005;
    pulse.reflectionLevel = -6;
    pulse.seconds = 0.5;
    std::string error;
    ASSERT_TRUE(
        measurements.load(5, writeFile("reflection.txt", impulseExport(pulse.make())), error))
        << error;
    // Without smoothing the comb shows in full.
    measurements.setSmoothing(Measurement::Smoothing::none);
    const auto ripple = [this] {
        double lowest = 100;
        double highest = -100;
        for (const auto& point : measurements.measured(5)) {
            // The ripple is the spread of gains between 2 and 10 kHz, starting from sentinels of
            // 100 and −100 dB.
            if (point.frequency >= 2000 && point.frequency <= 10000) {
                lowest = std::min(lowest, point.gain);
                highest = std::max(highest, point.gain);
            }
        }
        return highest - lowest;
    };
    // Adding half the amplitude gives peaks of 20·log10(1.5) ≈ 3.5 dB and dips of 20·log10(0.5) ≈
    // −6 dB, a spread near 9.5 dB.
    EXPECT_GT(ripple(), 6);
    // A 3 ms window ends before the reflection arrives at 5 ms, leaving under 1.5 dB.
    measurements.setImpulseWindow(0.003);
    EXPECT_EQ(measurements.impulseWindow(), 0.003);
    EXPECT_LT(ripple(), 1.5);
    measurements.setImpulseWindow(std::nullopt);
    EXPECT_GT(ripple(), 6);
}

TEST_F(EqMeasurementsTest, ResamplesOnLoadAndSmoothingOnlyAndFollowsEveryEdit) {
    // The revision marks the measured curve; an EQ edit leaves it as it was, yet the prediction
    // follows, a 6 dB boost at 1 kHz raising it by more than 5 dB.
    const auto loaded = measurements.measuredRevision(0);
    const double before = measurements.predicted(0, response)[gridIndexNear(1000)].gain;
    Equalizer::setGain({0}, 4, 6);
    Equalizer::setFrequency({0}, 4, 1000);
    EXPECT_EQ(measurements.measuredRevision(0), loaded);
    EXPECT_GT(measurements.predicted(0, response)[gridIndexNear(1000)].gain, before + 5);

    const auto i = gridIndexNear(3000);
    const double rough = measurements.measured(0)[i].gain;
    int told = 0;
    const auto subscription = measurements.listen([&told] { ++told; });
    // Changing smoothing resamples the measurement: the revision moves, the listener is told
    // exactly once, the 3 kHz value changes and the prediction is still the measurement plus the
    // response.
    measurements.setSmoothing(Measurement::Smoothing::none);
    EXPECT_NE(measurements.measuredRevision(0), loaded);
    EXPECT_EQ(told, 1);
    EXPECT_NE(measurements.measured(0)[i].gain, rough);
    EXPECT_DOUBLE_EQ(measurements.predicted(0, response)[i].gain,
                     measurements.measured(0)[i].gain + response.freqGainPairs()[i].gain);
}

TEST_F(EqMeasurementsTest, AFileThatFailsChangesNothingAndNamesItsLine) {
    const auto revision = measurements.measuredRevision(0);
    const auto path = measurements.path(0);
    const auto level = measurements.measured(0)[100].gain;
    struct Case {
        const char* name;
        std::string text;
        const char* said;
    };
    for (const auto& c : {Case{"bad.txt", "* header\n100 80\n200 abc\n", "line 3"},
                          Case{"empty.txt", "* nothing\n", ""}}) {
        std::string error;
        EXPECT_FALSE(measurements.load(0, writeFile(c.name, c.text), error)) << c.name;
        EXPECT_NE(error.find(c.said), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    EXPECT_FALSE(measurements.load(0, "/nonexistent/measurement.txt", error));
    EXPECT_FALSE(error.empty());
    // After three failed loads the revision, path and level of channel 0 are unchanged, and
    // channel 1 never got a measurement.
    EXPECT_EQ(measurements.measuredRevision(0), revision);
    EXPECT_EQ(measurements.path(0), path);
    EXPECT_EQ(measurements.measured(0)[100].gain, level);
    EXPECT_FALSE(measurements.has(1));

    measurements.remove(0);
    EXPECT_FALSE(measurements.has(0));
    EXPECT_TRUE(measurements.path(0).empty());
}

TEST_F(EqMeasurementsTest, TargetIsFlatOrAHouseCurveRaisedByItsLevelAndTheDifferenceFollows) {
    // With no target file the target is flat at the target level.
    measurements.setTargetLevel(-4);
    for (const auto& point : measurements.target()) {
        ASSERT_EQ(point.gain, -4);
    }
    // 50 is above the limit and is held at maxTargetLevel.
    measurements.setTargetLevel(50);
    EXPECT_EQ(measurements.targetLevel(), EqMeasurements::maxTargetLevel);
    measurements.setTargetLevel(-2);

    std::string error;
    ASSERT_TRUE(
        measurements.loadTarget(writeFile("house.txt", "20 6\n200 6\n2000 0\n20000 -4\n"), error))
        << error;
    EXPECT_TRUE(measurements.targetShown());
    struct Point {
        double hertz;
        double target;
    };
    for (const auto p : {Point{50, 4}, Point{200, 4}, Point{2000, -2}, Point{20000, -6}}) {
        const auto i = gridIndexNear(p.hertz);
        EXPECT_NEAR(measurements.target()[i].gain, p.target, 0.05) << p.hertz;
    }
    Equalizer::setGain({0}, 2, -5);
    for (const double hertz : {100.0, 1000.0, 10000.0}) {
        const auto i = gridIndexNear(hertz);
        EXPECT_DOUBLE_EQ(
            measurements.difference(0, response)[i].gain,
            measurements.predicted(0, response)[i].gain - measurements.target()[i].gain)
            << hertz;
    }
    const auto i = gridIndexNear(1000);
    const double before = measurements.difference(0, response)[i].gain;
    // Raising the level from −2 to 0 lifts the target by 2 dB, so the difference falls by 2.
    measurements.setTargetLevel(0);
    EXPECT_DOUBLE_EQ(measurements.difference(0, response)[i].gain, before - 2);

    // A failed target load names its line and keeps house.txt as the target.
    EXPECT_FALSE(measurements.loadTarget(writeFile("house_bad.txt", "20 6\nx y\n20 z\n"), error));
    EXPECT_NE(error.find("line 3"), std::string::npos) << error;
    EXPECT_NE(measurements.targetPath().find("house.txt"), std::string::npos);
    // Without the file the target is flat again at the level 0 set above.
    measurements.removeTargetFile();
    EXPECT_TRUE(measurements.targetPath().empty());
    EXPECT_EQ(measurements.target()[i].gain, 0);
}

}  // namespace
