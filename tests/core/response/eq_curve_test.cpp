// Where the EQ curve puts things, and what dragging a band on it does.
#include <gtest/gtest.h>

#include <cmath>

#include "core/measurements/eq_measurements.h"
#include "core/models/equalizer.h"
#include "core/response/eq_curve_drag.h"
#include "core/response/eq_curve_labels.h"
#include "core/response/eq_curve_layout.h"
#include "core/response/eq_target_drag.h"
#include "core/store/data_center.h"
#include "support/controller_fixture.h"

namespace {

class EqCurveTest : public ControllerTest {
protected:
    EqCurveTest() {
        DataCenter::protocolVersion = 2;
        layout.resize(width, height);
        layout.placeMarkers(0);
    }

    EqCurveLayout::Point markerOf(int band) const {
        for (const auto& marker : layout.markers()) {
            if (marker.band == band) {
                return marker.centre;
            }
        }
        return {-100, -100};
    }

    const EqualizerModel& band(int b) const {
        return DataCenter::activeMode.equalizers[0][static_cast<std::size_t>(b)];
    }

    static constexpr double width = 1045;  // 1000 px for three decades
    static constexpr double height = 455;  // 400 px for 40 dB
    EqCurveLayout layout;
    EqCurveDrag drag{layout};
};

TEST_F(EqCurveTest, TheAxesRunFromTwentyHertzAndTenDecibelsInTheTopLeftCorner) {
    EXPECT_DOUBLE_EQ(layout.x(20), 25);
    EXPECT_NEAR(layout.x(20000), width - 20, 1e-9);
    EXPECT_NEAR(layout.x(200), 25 + 1000.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(layout.y(10), 30);
    EXPECT_DOUBLE_EQ(layout.y(-30), height - 25);
    EXPECT_NEAR(layout.frequencyAt(layout.x(1234)), 1234, 1e-9);
    EXPECT_NEAR(layout.gainAt(layout.y(-7.5)), -7.5, 1e-12);
}

// The phase runs from 180 degrees at +10 dB to -180 at -30 dB; its labels take room on the right,
// where the frequency axis then ends.
TEST_F(EqCurveTest, APhaseAxisSharesTheHeightAndTakesRoomOnTheRight) {
    layout.setPhaseAxis(true);
    EXPECT_DOUBLE_EQ(layout.phaseY(180), 30);
    EXPECT_DOUBLE_EQ(layout.phaseY(0), layout.y(-10));
    EXPECT_DOUBLE_EQ(layout.phaseY(-180), height - 25);
    EXPECT_DOUBLE_EQ(layout.x(20), 25);
    EXPECT_NEAR(layout.x(20000), width - EqCurveLayout::phaseAxisWidth, 1e-9);
    EXPECT_NEAR(layout.frequencyAt(layout.x(1234)), 1234, 1e-9);
    layout.setPhaseAxis(false);
    EXPECT_NEAR(layout.x(20000), width - 20, 1e-9);
}

// The names at the curves' ends: as near their curve as they can be, never covering each other,
// inside the area, in the order the curves end in; a crowd of them rises, as names sit above
// their curves.
TEST(EqCurveLabels, NamesKeepApartInTheOrderOfTheCurvesEnds) {
    struct Case {
        std::vector<double> wanted;
        std::vector<double> placed;
    };
    for (const auto& c :
         {Case{{100, 200}, {100, 200}}, Case{{100, 100, 100}, {76, 88, 100}},
          Case{{105, 100}, {105, 93}}, Case{{395, 398}, {386, 398}},
          Case{{-50, 10, 500}, {20, 32, 400}}, Case{{30, 25}, {32, 20}}, Case{{}, {}}}) {
        EXPECT_EQ(EqCurveLabels::spread(c.wanted, 12, 20, 400), c.placed) << c.wanted.size();
    }
    struct Fit {
        double wanted;
        std::vector<double> taken;
        double placed;
    };
    for (const auto& c : {Fit{150, {100, 200}, 150}, Fit{105, {100, 200}, 88},
                          Fit{97, {100, 112}, 88}, Fit{25, {20}, 32}, Fit{500, {400}, 388}}) {
        EXPECT_DOUBLE_EQ(EqCurveLabels::fit(c.wanted, 12, c.taken, 20, 400), c.placed) << c.wanted;
    }
}

TEST_F(EqCurveTest, APressPicksTheFirstMarkerWithinSixPixelsInOrderOfFrequency) {
    const auto centre = markerOf(19);
    EXPECT_EQ(layout.bandAt({centre.x + 6, centre.y}), 19);
    EXPECT_EQ(layout.bandAt({centre.x, centre.y - 7}), -1);

    DataCenter::activeMode.equalizers[0][20].frequency = 1002;
    DataCenter::activeMode.equalizers[0][19].frequency = 1000;
    layout.placeMarkers(0);
    EXPECT_EQ(layout.bandAt(markerOf(20)), 19);
    EqCurveLayout unpainted;
    EXPECT_EQ(unpainted.bandAt(markerOf(20)), -1);
}

TEST_F(EqCurveTest, DraggingBeyondTheCurveStopsAtItsLimitsInQuarterDecibels) {
    ASSERT_EQ(drag.begin(markerOf(10)), 10);
    struct Case {
        EqCurveLayout::Point at;
        int gain;
        int frequency;
    };
    for (const auto& [at, gain, frequency] :
         {Case{{25, 30}, 1000, 20}, Case{{width - 20, height - 25}, -3000, 20000},
          Case{{width + 300, height + 300}, -3000, 20000}, Case{{-50, -80}, 1000, 20},
          Case{{525, 30 + 400 * 0.3126}, -250, 632},
          // Fifteen decades right and farther: frequencies no int holds stop at 20 kHz too.
          Case{{5025, 30}, 1000, 20000}, Case{{width * 200, 30}, 1000, 20000}}) {
        drag.move(at);
        EXPECT_EQ(band(10).gain, gain) << at.x << ", " << at.y;
        EXPECT_EQ(band(10).frequency, frequency) << at.x << ", " << at.y;
    }
    clock.advance(500);
    EXPECT_TRUE(link.frames.empty());  // nothing is sent while dragging
    EXPECT_EQ(drag.end(), 10);
    EXPECT_EQ(drag.band(), -1);
    clock.advance(100);
    EXPECT_EQ(link.frames.size(), 2U);  // gain and frequency
}

// The line is taken only within a marker's reach of it; it then follows the pointer in tenths of
// a dB from where it was taken, and stops at the level's limits.
TEST_F(EqCurveTest, TheTargetLineMovesInTenthsFromWhereItWasTakenWithinItsLimits) {
    EqMeasurements measurements;
    EqTargetDrag target{layout, measurements};
    const double x = layout.x(1000);
    EXPECT_FALSE(target.begin({x, layout.y(0)}));  // not shown

    measurements.setTargetShown(true);
    measurements.setTargetLevel(-2);
    EXPECT_FALSE(target.begin({x, layout.y(-8)}));
    EXPECT_TRUE(target.begin({x, layout.y(-2) + 2}));
    target.move({x, layout.y(3.53) + 2});
    EXPECT_DOUBLE_EQ(measurements.targetLevel(), 3.5);
    target.move({x, layout.y(40)});
    EXPECT_EQ(measurements.targetLevel(), EqMeasurements::maxTargetLevel);
    target.end();
    EXPECT_FALSE(target.active());
    target.move({x, layout.y(-10)});
    EXPECT_EQ(measurements.targetLevel(), EqMeasurements::maxTargetLevel);
}

TEST_F(EqCurveTest, ABandTheProcessorLeavesOutCannotBeDragged) {
    DataCenter::eqBandCount = 31;
    EXPECT_EQ(drag.begin(markerOf(1)), -1);
    drag.move({500, 200});
    EXPECT_EQ(drag.end(), -1);
    EXPECT_EQ(band(1), ModeModel::defaultBands()[1]);
    EXPECT_EQ(drag.begin(markerOf(2)), 2);
}

// The band stays where it is, whatever an earlier drag ended on.
TEST_F(EqCurveTest, AClickOnAMarkerWithoutMovingLeavesItsBandWhereItIs) {
    drag.begin(markerOf(3));
    drag.move({700, 100});
    drag.end();
    const auto before = band(8);
    drag.begin(markerOf(8));
    drag.end();
    EXPECT_EQ(band(8), before);
}

}  // namespace
