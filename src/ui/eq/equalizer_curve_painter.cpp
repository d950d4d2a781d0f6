/*
 * Draws the fixed parts of the EQ chart (shade, dashed grid, axes, frequency and gain labels), the
 * response curve and the band markers with the hovered band's values, all through an EqCurveLayout
 * that turns frequency and gain into pixels. A painter keeps references to its layout and curve,
 * so both must outlive it. The response is thinned with Ramer, Douglas and Peucker and drawn as
 * one list of lines. Each part avoids costly Qt calls: labels are measured as single lines, dashes
 * come from a pattern brush, and every band's marker is a cached picture per band and pixel ratio.
 */
#include "ui/eq/equalizer_curve_painter.h"

#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "core/base/shortest_text.h"
#include "widgets/dark_style.h"

namespace {

// Markers are drawn at the size the layout picks them within, so what shows is what a press hits.
constexpr double markerRadius = EqCurveLayout::pickRadius;

// One line at each whole multiple within a decade, from 20 Hz up to 10 kHz, then 20 kHz.
constexpr std::array<int, 28> gridFrequencies = {
    20,  30,  40,  50,   60,   70,   80,   90,   100,  200,  300,  400,  500,   600,
    700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};

struct FrequencyLabel {
    int frequency;
    const char* text;
};
// Fewer labels than grid lines, so they don't crowd; thousands are written with a K.
constexpr std::array<FrequencyLabel, 18> frequencyLabels = {{{20, "20"},
                                                             {30, "30"},
                                                             {40, "40"},
                                                             {50, "50"},
                                                             {70, "70"},
                                                             {100, "100"},
                                                             {200, "200"},
                                                             {300, "300"},
                                                             {500, "500"},
                                                             {700, "700"},
                                                             {1000, "1K"},
                                                             {2000, "2K"},
                                                             {3000, "3K"},
                                                             {4000, "4K"},
                                                             {5000, "5K"},
                                                             {7000, "7K"},
                                                             {10000, "10K"},
                                                             {20000, "20K"}}};
// Top to bottom, one per label row placed by paintScales.
constexpr std::array<const char*, 5> gainLabels = {"10", "0", "-10", "-20", "-30"};

QPen gridPen() {
    return QPen(DarkStyle::colour(DarkStyle::Colour::curve), 1);
}

// Further than this from a curve's straight stretch (in pixels), a grid point is kept.
constexpr double straightness = 0.1;

// Projects the point onto the segment, clamped to its ends, and skips the square root. A segment
// of zero length gives the squared distance to `a`.
double squaredDistanceToSegment(const QPointF& point, const QPointF& a, const QPointF& b) {
    const QPointF ab = b - a;
    const double length = QPointF::dotProduct(ab, ab);
    const double along =
        length > 0 ? std::clamp(QPointF::dotProduct(point - a, ab) / length, 0.0, 1.0) : 0.0;
    const QPointF off = point - (a + along * ab);
    return QPointF::dotProduct(off, off);
}

// The points a line through the kept ones passes within `straightness` of (Ramer, Douglas and
// Peucker): flat and straight stretches of a response become one segment each.
std::vector<bool> keptPoints(const std::vector<QPointF>& points) {
    // An empty input gives an empty result; a single point is kept, since it is both front and
    // back.
    std::vector<bool> kept(points.size(), false);
    if (points.empty()) {
        return kept;
    }
    kept.front() = kept.back() = true;
    // A stack of open spans replaces recursion, so a long curve cannot overflow the call stack.
    std::vector<std::pair<std::size_t, std::size_t>> open{{0, points.size() - 1}};
    while (!open.empty()) {
        const auto [first, last] = open.back();
        open.pop_back();
        // Starting at the threshold squared, only a point more than 0.1 px off the chord is taken;
        // with none, `at` stays at `first` and the span is closed. Three points on one line keep
        // only their ends.
        double furthest = straightness * straightness;
        std::size_t at = first;
        for (std::size_t i = first + 1; i < last; ++i) {
            const double distance =
                squaredDistanceToSegment(points[i], points[first], points[last]);
            if (distance > furthest) {
                furthest = distance;
                at = i;
            }
        }
        if (at != first) {
            kept[at] = true;
            open.emplace_back(first, at);
            // Both halves of a split span are examined again, each ending on the kept point.
            open.emplace_back(at, last);
        }
    }
    return kept;
}

// Without a point or an exponent, ".0" is appended: "2" from shortestText becomes "2.0", while
// "0.75" stays as it is.
QString shortest(double value) {
    auto written = QString::fromStdString(shortestText(value));
    if (!written.contains(QLatin1Char('.')) && !written.contains(QLatin1Char('e'))) {
        written += QStringLiteral(".0");
    }
    return written;
}

}  // namespace

EqualizerCurvePainter::EqualizerCurvePainter(const EqCurveLayout& layout,
                                             const EqResponse::Curve& curve, int hoverBand)
    : _layout(layout), _curve(curve), _hoverBand(hoverBand) {}

QPointF EqualizerCurvePainter::_at(double frequency, double gain) const {
    return {_layout.x(frequency), _layout.y(gain)};
}

// For example, -3.5 dB at 1000 Hz gives "−3.50 dB 1000 Hz Q " and then the Q.
QString EqualizerCurvePainter::valuesText(double gain, int frequency, double q) {
    auto decibels = QString::number(gain, 'f', 2);
    if (decibels.startsWith(QLatin1Char('-'))) {
        // The leading hyphen becomes U+2212, the minus sign.
        decibels.replace(0, 1, QChar(0x2212));
    }
    return decibels + QStringLiteral(" dB ") + QString::number(frequency) +
           QStringLiteral(" Hz Q ") + shortest(q);
}

// One line, measured by its advance and drawn from its baseline: laying each label out as a
// paragraph that might wrap was most of drawing the scales and the markers the first time.
void EqualizerCurvePainter::_drawText(QPainter& painter, const QString& text, QPointF centre,
                                      int size, const QColor& backing) {
    auto font = painter.font();
    font.setPixelSize(size);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // Rounded up, so the backing covers whole pixels and the text fits inside it.
    const double width = std::ceil(metrics.horizontalAdvance(text));
    const double height = std::ceil(metrics.height());
    const double left = centre.x() - width / 2;
    const double top = centre.y() - height / 2 - 1;
    // A transparent backing draws nothing behind the text.
    if (backing.alpha() != 0) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(backing);
        // The backing reaches 4 px past the text at each side and 1 px above and below, with
        // corners of 3 px.
        painter.drawRoundedRect(QRectF(left, top, width + 1, height).adjusted(-4, -1, 4, 1), 3, 3);
    }
    painter.setPen(DarkStyle::colour(DarkStyle::Colour::text));
    // drawText at a point takes the baseline, hence top plus ascent.
    painter.drawText(QPointF(left, top + metrics.ascent()), text);
}

// Dashes of 3 px with gaps of 2 px from the first point on, along a line across or down the grid:
// one band of a dashed pattern, where drawing each dash as a line of its own cost most of painting
// the whole grid.
void EqualizerCurvePainter::_drawDashLine(QPainter& painter, QPointF from, QPointF to) {
    // Only lines across or down the grid: the same y means across, anything else is taken as down.
    const bool across = from.y() == to.y();
    // A tile 5 px long with its first 3 px coloured gives 3 px dashes with 2 px gaps.
    QImage pattern(across ? QSize(5, 1) : QSize(1, 5), QImage::Format_ARGB32_Premultiplied);
    pattern.fill(Qt::transparent);
    for (int dash = 0; dash < 3; ++dash) {
        pattern.setPixelColor(across ? dash : 0, across ? 0 : dash,
                              DarkStyle::colour(DarkStyle::Colour::curve));
    }
    QBrush brush(pattern);
    // Anchoring the pattern at `from` makes each line start on a dash wherever it lies.
    brush.setTransform(QTransform::fromTranslate(from.x(), from.y()));
    // A band 1 px thick, centred on the line.
    const QRectF band = across ? QRectF(from.x(), from.y() - 0.5, to.x() - from.x(), 1)
                               : QRectF(from.x() - 0.5, from.y(), 1, to.y() - from.y());
    painter.fillRect(band, brush);
}

void EqualizerCurvePainter::paintBackground(QPainter& painter) const {
    const double w = _layout.width();
    const double h = _layout.height();
    painter.fillRect(QRectF(0, 0, w, h), DarkStyle::colour(DarkStyle::Colour::shade));
    painter.setPen(gridPen());
    // Four dashed levels at 30 + (h - 55) / 4 × i: for h = 300, at 30, 91.25, 152.5 and 213.75,
    // with the axis below them.
    for (int i = 0; i < 4; ++i) {
        const double level = 30 + (h - 55) / 4 * i;
        _drawDashLine(painter, QPointF(25, level), QPointF(_layout.right(), level));
    }
    for (const auto frequency : gridFrequencies) {
        const double at = _layout.x(frequency);
        // Vertical lines run from 20 px below the top to 20 px above the bottom.
        _drawDashLine(painter, QPointF(at, 20), QPointF(at, h - 20));
    }
}

void EqualizerCurvePainter::paintScales(QPainter& painter) const {
    const double h = _layout.height();
    // The axes as the rectangles a pen of 1 px with square ends covers: stroked, the two lines
    // took a tenth of drawing the grid the first time.
    const auto axis = DarkStyle::colour(DarkStyle::Colour::curve);
    // The horizontal axis is 1 px tall at h - 25.5 and runs from 21.5 to right + 5.5, since its
    // width is right - 16.
    painter.fillRect(QRectF(21.5, h - 25.5, _layout.right() + 5 - 22 + 1, 1), axis);
    // The vertical axis is 1 px wide at 24.5 and runs from 19.5 down to h - 20.5.
    painter.fillRect(QRectF(24.5, 19.5, 1, h - 40 + 1), axis);
    for (const auto& label : frequencyLabels) {
        _drawText(painter, QString::fromLatin1(label.text),
                  QPointF(_layout.x(label.frequency), h - 15));
    }
    for (std::size_t k = 0; k < gainLabels.size(); ++k) {
        _drawText(painter, QString::fromLatin1(gainLabels[k]),
                  QPointF(12.5, 30 + (h - 55) / 4 * static_cast<double>(k)));
    }
}

QVector<QLineF> EqualizerCurvePainter::segments(const EqCurveLayout& layout,
                                                const EqResponse::Curve& curve) {
    std::vector<QPointF> points;
    points.reserve(curve.size());
    for (std::size_t i = 0; i < curve.size(); ++i) {
        // Gains below the layout's floor are drawn at the floor, so a deep cut stays on the chart.
        points.emplace_back(layout.gridX(i),
                            layout.y(std::max(curve[i].gain, EqCurveLayout::bottomDb)));
    }
    // Kept points are joined in order: n kept points give n - 1 lines, and an empty curve gives
    // none.
    const auto kept = keptPoints(points);
    QVector<QLineF> lines;
    std::optional<QPointF> previous;
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (!kept[i]) {
            continue;
        }
        if (previous) {
            lines.push_back(QLineF(*previous, points[i]));
        }
        previous = points[i];
    }
    return lines;
}

void EqualizerCurvePainter::paintResponse(QPainter& painter) const {
    painter.setPen(
        QPen(DarkStyle::colour(DarkStyle::Colour::accent), 2, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    // All segments go in one call rather than a path or a line each.
    painter.drawLines(segments(_layout, _curve));
}

// Laying out a number for every marker at every movement of a drag was most of drawing them.
QPixmap EqualizerCurvePainter::_markerPicture(int band, qreal ratio) {
    // The picture is 1 px wider than the marker on every side.
    const double side = 2 * markerRadius + 2;
    // Keyed by band and pixel ratio, so each band's picture is drawn once per ratio and reused in
    // every later paint.
    return DarkStyle::cachedPicture(QStringLiteral("eq-marker-%1@%2").arg(band).arg(ratio),
                                    QSizeF(side, side), ratio, [band, side](QPainter& draw) {
                                        const QPointF centre(side / 2, side / 2);
                                        draw.setPen(Qt::NoPen);
                                        draw.setBrush(DarkStyle::colour(DarkStyle::Colour::marker));
                                        draw.drawEllipse(centre, markerRadius, markerRadius);
                                        // Bands are numbered from 1 on the markers.
                                        _drawText(draw, QString::number(band + 1), centre, 8);
                                    });
}

void EqualizerCurvePainter::paintMarkers(QPainter& painter) const {
    const auto& markers = _layout.markers();
    // The ratio of the device painted on, so the pictures match the screen's density.
    const qreal ratio = painter.device()->devicePixelRatioF();
    // Half the picture's side, so each picture is centred on its marker.
    const double half = markerRadius + 1;
    for (const auto& marker : markers) {
        painter.drawPixmap(QPointF(marker.centre.x - half, marker.centre.y - half),
                           _markerPicture(marker.band, ratio));
    }
    // The label over every marker.
    const auto hovered = std::find_if(markers.begin(), markers.end(), [this](const auto& marker) {
        return marker.band == _hoverBand;
    });
    if (hovered != markers.end()) {
        // Wide enough for the units, on a backing that keeps it readable over the markers.
        _drawText(painter, valuesText(hovered->gain, hovered->frequency, hovered->q),
                  QPointF(hovered->centre.x, hovered->centre.y - 14), 10,
                  DarkStyle::colour(DarkStyle::Colour::backing));
    }
}
