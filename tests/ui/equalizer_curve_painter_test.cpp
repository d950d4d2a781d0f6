// The segments a response is stroked as: fewer than its grid points, yet the same line.
#include <gtest/gtest.h>

#include <QLineF>
#include <algorithm>
#include <cmath>

#include "core/response/eq_curve_layout.h"
#include "core/response/eq_response.h"
#include "ui/eq/equalizer_curve_painter.h"

namespace {

// Distance from a point to the segment, not the infinite line: the point is projected onto the
// segment and the projection is clamped to its ends. For example, point (1, 1) and segment (0,
// 0)–(2, 0) give t = 2 / 4 = 0.5, foot (1, 0) and distance 1.
double distanceToLine(const QPointF& point, const QLineF& line) {
    const QPointF along = line.p2() - line.p1();
    // This is the squared length, so dividing the dot product by it yields the fraction t along
    // the segment directly.
    const double length = QPointF::dotProduct(along, along);
    // A zero-length segment takes t = 0, so the distance is measured to its single point rather
    // than dividing by zero.
    const double t =
        length > 0 ? std::clamp(QPointF::dotProduct(point - line.p1(), along) / length, 0.0, 1.0)
                   : 0.0;
    const QPointF off = point - (line.p1() + t * along);
    return std::hypot(off.x(), off.y());
}

}  // namespace

TEST(EqualizerCurvePainterTest, SegmentsPassWithinATenthOfAPixelOfEveryGridPoint) {
    EqCurveLayout layout;
    layout.resize(1600, 500);
    struct Case {
        const char* name;
        void (*shape)(EqResponse&);
        int mostSegments;
    };
    // mostSegments caps how many lines each response may be stroked as; a flat response must come
    // out as one line.
    const Case cases[] = {
        {"flat", [](EqResponse&) {}, 1},
        {"one narrow peak and a cut below the scale",
         [](EqResponse& response) {
             response.changePeekFilter(0, 1000, 12, 8);
             response.changePeekFilter(1, 60, -40, 2);
         },
         300},
        {"crossovers",
         [](EqResponse& response) {
             response.changePassFilter("high", 4, 80);
             response.changePassFilter("low", 8, 3000);
         },
         300},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EqResponse response;
        c.shape(response);
        response.updateResponse();
        const auto& curve = response.freqGainPairs();
        const auto lines = EqualizerCurvePainter::segments(layout, curve);
        ASSERT_FALSE(lines.empty());
        EXPECT_LE(lines.size(), c.mostSegments);
        // Gains below the scale are clamped to bottomDb, so the cut in the second case is compared
        // against the bottom edge of the plot.
        const auto pointAt = [&](std::size_t i) {
            return QPointF(layout.gridX(i),
                           layout.y(std::max(curve[i].gain, EqCurveLayout::bottomDb)));
        };
        EXPECT_EQ(lines.front().p1(), pointAt(0));
        EXPECT_EQ(lines.back().p2(), pointAt(curve.size() - 1));
        // Each segment must start exactly where the previous one ends, so the stroke has no gaps.
        for (qsizetype k = 1; k < lines.size(); ++k) {
            EXPECT_EQ(lines[k].p1(), lines[k - 1].p2()) << "a gap before segment " << k;
        }
        for (std::size_t i = 0; i < curve.size(); ++i) {
            const auto point = pointAt(i);
            const auto nearest = std::min_element(
                lines.begin(), lines.end(), [&point](const QLineF& a, const QLineF& b) {
                    return distanceToLine(point, a) < distanceToLine(point, b);
                });
            // The 1e-9 absorbs floating-point rounding at exactly a tenth of a pixel.
            EXPECT_LE(distanceToLine(point, *nearest), 0.1 + 1e-9) << "grid point " << i;
        }
    }
}
