// Outputs heard together at the seat: what each was measured with is taken out and what it plays
// now put in, outputs without an impulse travel their distance, and the presets pick by side,
// pair and passband.
#include "core/measurements/seat_sum.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "core/measurements/eq_measurements.h"
#include "core/models/equalizer.h"
#include "core/models/listening_distances.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"
#include "support/grid_index.h"
#include "support/synthetic_impulse.h"
#include "support/test_folder.h"

namespace {

// The time at which the grid point nearest 1 kHz is half a period late.
double halfPeriodAt1k() {
    return 0.5 / EqResponse::FREQS()[gridIndexNear(1000)].real();
}

class SeatSumTest : public ControllerTest {
protected:
    SeatSumTest() { response.followStore(); }

    // `channel` measured now, its sound arriving `delay` after time zero.
    void measure(int channel, double delay, bool inverted = false) {
        SyntheticImpulse pulse;
        pulse.delay = delay;
        pulse.inverted = inverted;
        pulse.seconds = 0.5;
        const auto path = testFolder() / ("impulse" + std::to_string(channel) + ".txt");
        std::ofstream(path) << impulseExport(pulse.make());
        std::string error;
        ASSERT_TRUE(measurements.load(channel, path.string(), error)) << error;
    }

    double sumAt(double hertz) { return sum.curve()[gridIndexNear(hertz)].gain; }

    EqResponse response;
    EqMeasurements measurements;
    SeatSum sum{response, measurements};
};

// Two outputs of identical sound arriving together. What each played while it was measured
// (delay, polarity, level) is taken out, what it plays now put in.
TEST_F(SeatSumTest, TakesOutWhatAnOutputWasMeasuredWithAndPutsInWhatItPlaysNow) {
    struct Case {
        const char* name;
        // Output 1's delay and polarity while measured (its sound as it then arrived) ...
        int measuredSteps;
        bool measuredInverted;
        // ... and now, with its level now.
        int steps;
        bool inverted;
        int volume;
        double expected;  // dB at 1 kHz, against one output
    };
    const double half = halfPeriodAt1k();
    const int halfSteps = static_cast<int>(std::lround(half / 0.00002));
    const std::vector<Case> cases = {
        {"as measured, in phase", 0, false, 0, false, 0, 6.02},
        {"inverted now", 0, false, 0, true, 0, -40},
        {"measured inverted, still inverted", 0, true, 0, true, 0, -40},
        {"measured inverted, set right since", 0, true, 0, false, 0, 6.02},
        {"measured delayed, delay taken off since", halfSteps, false, 0, false, 0, 6.02},
        {"delayed by half a period now", 0, false, halfSteps, false, 0, -20},
        {"6 dB lower now", 0, false, 0, false, -600, 20 * std::log10(1.5)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DataCenter::activeMode.delays[1] = c.measuredSteps;
        DataCenter::activeMode.phases[1] = c.measuredInverted ? 1 : 0;
        measure(0, 0.002);
        measure(1, 0.002 + c.measuredSteps * 0.00002, c.measuredInverted);
        DataCenter::activeMode.delays[1] = c.steps;
        DataCenter::activeMode.phases[1] = c.inverted ? 1 : 0;
        DataCenter::activeMode.volumes[1] = c.volume;
        sum.setPicked(0, true);
        sum.setPicked(1, true);
        EXPECT_EQ(sum.sourceOf(1), SeatSum::Source::impulse);
        EXPECT_TRUE(sum.atSeat());
        if (c.expected < -10) {
            EXPECT_LT(sumAt(1000), c.expected);
        } else {
            EXPECT_NEAR(sumAt(1000), c.expected, 0.3);
        }
        DataCenter::activeMode.volumes[1] = 0;
    }
}

// The EQ the output was measured with is not counted twice: a driver measured flat through a
// 6 dB cut has a 6 dB peak of its own, which shows once the cut is taken off.
TEST_F(SeatSumTest, AnEqBandTheOutputWasMeasuredWithCountsOnce) {
    Equalizer::setFrequency({0}, 3, 1000);
    Equalizer::setGain({0}, 3, -6);
    measure(0, 0.002);
    sum.setPicked(0, true);
    EXPECT_NEAR(sumAt(1000), 0, 0.3);
    EXPECT_NEAR(sumAt(200), 0, 0.3);
    Equalizer::setGain({0}, 3, 0);
    EXPECT_NEAR(sumAt(1000), 6, 0.3);
    Equalizer::setGain({0}, 3, -2);
    EXPECT_NEAR(sumAt(1000), 4, 0.3);
}

// An output without an impulse is its filters alone at the impulses' level, delayed by the way
// its sound travels; without a distance it is summed as it leaves the processor, and the sum no
// longer stands for the seat.
TEST_F(SeatSumTest, AnOutputWithoutAnImpulseTravelsItsDistance) {
    const double arrival = 0.002;
    measure(0, arrival);
    sum.setPicked(0, true);
    sum.setPicked(1, true);
    EXPECT_EQ(sum.sourceOf(1), SeatSum::Source::electrical);
    EXPECT_FALSE(sum.atSeat());
    EXPECT_LT(sumAt(250), 0);  // 2 ms apart: half a period at 250 Hz

    TimeAlignment::Distances distances{};
    distances[1] = arrival * ListeningDistances::metresPerSecond * 100;
    ListeningDistances::set(distances);
    EXPECT_EQ(sum.sourceOf(1), SeatSum::Source::distance);
    EXPECT_TRUE(sum.atSeat());
    for (const double hertz : {250.0, 1000.0, 4000.0}) {
        EXPECT_NEAR(sumAt(hertz), 6.02, 0.5) << hertz;
    }
}

TEST_F(SeatSumTest, PresetsPickBySideByPairAndByTheSubwoofersBand) {
    auto& crossOvers = DataCenter::activeMode.crossOvers;
    crossOvers[0] = {2500, -24, 20000, 0};  // tweeters
    crossOvers[1] = {2500, -24, 20000, 0};
    crossOvers[2] = {80, -24, 2500, -24};  // woofers
    crossOvers[3] = {80, -24, 2500, -24};
    crossOvers[4] = {300, -24, 20000, 0};  // rear, no distance
    crossOvers[6] = {20, 0, 80, -24};      // subwoofer
    TimeAlignment::Distances distances{};
    for (const int channel : {0, 1, 2, 3, 6}) {
        distances[static_cast<std::size_t>(channel)] = 100;
    }
    ListeningDistances::set(distances);
    DataCenter::selectedChannel = 2;
    using Preset = SeatSum::Preset;
    EXPECT_EQ(sum.presetChannels(Preset::thisSide), (std::vector<int>{0, 2, 6}));
    EXPECT_EQ(sum.presetChannels(Preset::leftAndRight), (std::vector<int>{2, 3}));
    EXPECT_EQ(sum.presetChannels(Preset::subwooferAndFront), (std::vector<int>{2, 3, 6}));
    EXPECT_TRUE(sum.pick(Preset::thisSide));
    EXPECT_EQ(sum.channels(), (std::vector<int>{0, 2, 6}));

    DataCenter::selectedChannel = 4;
    EXPECT_EQ(sum.presetChannels(Preset::thisSide), (std::vector<int>{0, 2, 4, 6}));
    crossOvers[6] = {20, 0, 20000, 0};
    EXPECT_FALSE(sum.pick(Preset::subwooferAndFront));
    EXPECT_FALSE(sum.shown());
}

}  // namespace
