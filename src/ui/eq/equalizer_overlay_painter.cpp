/*
 * Draws everything layered over the selected output's response, placing it all through the
 * EqCurveLayout reference the painter holds and taking every colour from DarkStyle. Overlay curves
 * and sums go through EqualizerCurvePainter::segments, so they are clamped and thinned the same
 * way as the response, while the phase and measured levels build their own segment lists with
 * dashes counted in grid steps. Names are placed in two passes: the overlays' names are spread
 * from their curves' right ends first, then each sum's name is fitted into the room left, so a sum
 * never moves an overlay's name. The legend, phase axis and title sit at fixed pixel offsets from
 * the layout's edges.
 */
#include "ui/eq/equalizer_overlay_painter.h"

#include <QFontMetricsF>
#include <QLineF>
#include <QPainter>
#include <QPolygonF>
#include <QVector>
#include <algorithm>
#include <array>
#include <cmath>

#include "core/response/eq_curve_labels.h"
#include "ui/eq/equalizer_curve_painter.h"
#include "widgets/dark_style.h"

namespace {

// Pixel size of the names, the legend and the phase labels; nameHeight is the height of their rows
// and the spacing handed to EqCurveLabels.
constexpr int nameSize = 10;
constexpr double nameHeight = 14;
// The names sit just above the end of their curve, clear of a marker at 20 kHz, and may rise into
// the room over +10 dB when crowded.
constexpr double nameLift = 12;
// The smallest centre a name may take, 14 / 2 + 4 = 11, so that a name's top edge stays 4 px below
// y = 0.
constexpr double highestName = nameHeight / 2 + 4;
// A name's right edge sits this far left of the layout's right edge.
constexpr double nameInset = 9;
// The phase is dashed, two grid steps drawn and two left out, to tell it from the gain curves.
constexpr std::size_t dashSteps = 4;

// The degrees labelled on the phase axis, one every quarter turn.
constexpr std::array<int, 5> phaseLabels = {180, 90, 0, -90, -180};

}  // namespace

QColor EqualizerOverlayPainter::colourOf(int channel) {
    return DarkStyle::outputColour(channel);
}

QColor EqualizerOverlayPainter::sumColour() {
    return DarkStyle::colour(DarkStyle::Colour::text);
}

QColor EqualizerOverlayPainter::seatSumColour() {
    return DarkStyle::colour(DarkStyle::Colour::seatSum);
}

QColor EqualizerOverlayPainter::phaseColour() {
    return DarkStyle::colour(DarkStyle::Colour::phase);
}

QColor EqualizerOverlayPainter::measuredColour() {
    return DarkStyle::colour(DarkStyle::Colour::measured);
}

QColor EqualizerOverlayPainter::predictedColour() {
    return DarkStyle::colour(DarkStyle::Colour::predicted);
}

QColor EqualizerOverlayPainter::targetColour() {
    return DarkStyle::colour(DarkStyle::Colour::target);
}

QColor EqualizerOverlayPainter::differenceColour() {
    return DarkStyle::colour(DarkStyle::Colour::difference);
}

QColor EqualizerOverlayPainter::analyserColour() {
    return DarkStyle::colour(DarkStyle::Colour::analyser);
}

// Needs a curve with at least one point. The last gain is clamped into the scale, so a curve
// ending off the scale still gets its name at the top or bottom edge: a last gain of -40 dB is
// placed as bottomDb, 12 px above that line.
double EqualizerOverlayPainter::_endOf(const Trace& trace) const {
    const double gain =
        std::clamp(trace.curve->back().gain, EqCurveLayout::bottomDb, EqCurveLayout::topDb);
    return _layout.y(gain) - nameLift;
}

// The places come back in the order of the traces. Their upper bound is half a row above the
// bottom line of the scale, so that no name hangs below it.
std::vector<double> EqualizerOverlayPainter::_namePlaces(const std::vector<Trace>& traces) const {
    std::vector<double> wanted;
    wanted.reserve(traces.size());
    for (const auto& trace : traces) {
        wanted.push_back(_endOf(trace));
    }
    return EqCurveLabels::spread(wanted, nameHeight, highestName,
                                 _layout.y(EqCurveLayout::bottomDb) - nameHeight / 2);
}

// The pixel-sized font is left set on the painter. The text's box is as wide as the text rounded
// up, right-aligned at the inset, and its backing reaches 3 px past it on each side.
void EqualizerOverlayPainter::_drawName(QPainter& painter, const Trace& trace,
                                        double centre) const {
    auto font = painter.font();
    font.setPixelSize(nameSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double width = std::ceil(metrics.horizontalAdvance(trace.name));
    const QRectF area(_layout.right() - nameInset - width, centre - nameHeight / 2, width,
                      nameHeight);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DarkStyle::colour(DarkStyle::Colour::backing));
    painter.drawRoundedRect(area.adjusted(-3, 0, 3, 0), 3, 3);
    painter.setPen(trace.colour);
    painter.drawText(area, Qt::AlignCenter, trace.name);
}

// Each overlay is drawn 1 px wide in its own colour; the brush is cleared once for all of them.
void EqualizerOverlayPainter::paintOverlays(QPainter& painter,
                                            const std::vector<Trace>& overlays) const {
    painter.setBrush(Qt::NoBrush);
    for (const auto& trace : overlays) {
        painter.setPen(QPen(trace.colour, 1, Qt::SolidLine, Qt::FlatCap));
        painter.drawLines(EqualizerCurvePainter::segments(_layout, *trace.curve));
    }
}

// Only the sum's width differs from an overlay's: a Trace is 1 px wide unless its width is set.
void EqualizerOverlayPainter::paintSum(QPainter& painter, const Trace& sum) const {
    painter.setPen(QPen(sum.colour, sum.width, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(EqualizerCurvePainter::segments(_layout, *sum.curve));
}

// The overlays' names keep their places whatever the sums do, so that they stand still while
// the selected output is dragged.
void EqualizerOverlayPainter::paintNames(QPainter& painter, const std::vector<Trace>& overlays,
                                         const std::vector<Trace>& sums) const {
    // The sums' places are added to this list as they are fitted, so each later sum also avoids
    // the sums before it.
    auto places = _namePlaces(overlays);
    for (std::size_t i = 0; i < overlays.size(); ++i) {
        _drawName(painter, overlays[i], places[i]);
    }
    for (const auto& sum : sums) {
        const double place =
            EqCurveLabels::fit(_endOf(sum), nameHeight, places, highestName,
                               _layout.y(EqCurveLayout::bottomDb) - nameHeight / 2);
        _drawName(painter, sum, place);
        places.push_back(place);
    }
}

// A jump of more than half a turn between two points is the wrap from -180 to 180, not a line.
// Dashes of grid steps follow the trace where a dashed pen would restart on every segment.
void EqualizerOverlayPainter::paintPhase(QPainter& painter,
                                         const EqResponse::Magnitudes& phases) const {
    QVector<QLineF> segments;
    segments.reserve(static_cast<qsizetype>(phases.size()));
    // Needs at least one phase. With dashSteps = 4, only segments ending at grid points 4k and 4k
    // + 1 are kept, so two steps are drawn and two left out. A step from 170 to -175 degrees
    // differs by 345 and is skipped as a wrap, while previous still moves on, so the next segment
    // starts at the right point.
    QPointF previous(_layout.gridX(0), _layout.phaseY(phases[0]));
    for (std::size_t i = 1; i < phases.size(); ++i) {
        const QPointF next(_layout.gridX(i), _layout.phaseY(phases[i]));
        if (i % dashSteps < dashSteps / 2 && std::abs(phases[i] - phases[i - 1]) <= 180) {
            segments.push_back(QLineF(previous, next));
        }
        previous = next;
    }
    painter.setPen(QPen(phaseColour(), 1, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(segments);
}

// The axis runs from 20 px below the top to 20 px above the bottom, at alpha 150 so it stays
// fainter than the labels drawn in full colour.
void EqualizerOverlayPainter::paintPhaseScale(QPainter& painter, const QString& title) const {
    const double right = _layout.right();
    const double h = _layout.height();
    auto colour = phaseColour();
    colour.setAlpha(150);
    painter.setPen(QPen(colour, 1));
    painter.drawLine(QPointF(right, 20), QPointF(right, h - 20));
    auto font = painter.font();
    font.setPixelSize(nameSize);
    painter.setFont(font);
    painter.setPen(phaseColour());
    // Clear of a marker at 20 kHz and of the frequency label there.
    const double labelsLeft = right + 10;
    const double labelsWidth = EqCurveLayout::phaseAxisWidth - 10;
    for (const int degrees : phaseLabels) {
        const QRectF area(labelsLeft, _layout.phaseY(degrees) - nameHeight / 2, labelsWidth,
                          nameHeight);
        painter.drawText(area, Qt::AlignLeft | Qt::AlignVCenter,
                         QString::number(degrees) + QChar(0x00b0));
    }
    // Over the axis, right-aligned with the window's edge so that a long title stays whole.
    const QRectF titleArea(right - 60, 2, _layout.width() - right + 56, nameHeight);
    painter.drawText(titleArea, Qt::AlignRight | Qt::AlignVCenter, title);
}

// Dashes of grid steps, as the phase's, so that the pattern does not restart on every segment.
void EqualizerOverlayPainter::paintLevels(QPainter& painter, const EqResponse::Curve& curve,
                                          const QColor& colour, double width, bool dashed) const {
    // Gains are clamped to one dB beyond the scale, so an off-scale stretch is drawn just past the
    // grid's edge rather than along it. A segment is dropped when either end is NaN, leaving a gap
    // where nothing was measured. Dashed, only segments ending at grid points 8k to 8k + 3 are
    // kept: four steps drawn and four left out, twice the phase's period.
    QVector<QLineF> segments;
    segments.reserve(static_cast<qsizetype>(curve.size()));
    const auto point = [this, &curve](std::size_t i) {
        return QPointF(_layout.gridX(i),
                       _layout.y(std::clamp(curve[i].gain, EqCurveLayout::bottomDb - 1,
                                            EqCurveLayout::topDb + 1)));
    };
    for (std::size_t i = 1; i < curve.size(); ++i) {
        const bool measured = !std::isnan(curve[i - 1].gain) && !std::isnan(curve[i].gain);
        const bool drawn = !dashed || i % (2 * dashSteps) < dashSteps;
        if (measured && drawn) {
            segments.push_back(QLineF(point(i - 1), point(i)));
        }
    }
    painter.setPen(QPen(colour, width, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(segments);
}

// Points are placed by their own frequency rather than by grid index, and the offset is taken off
// before clamping: a level of 10 with an offset of 20 is drawn at -10 dB. A single polyline with a
// dashed pen keeps its pattern running along the whole line.
void EqualizerOverlayPainter::paintSpectrum(QPainter& painter,
                                            const std::vector<RealTimeAnalyser::Point>& points,
                                            double offset, double width, bool dashed) const {
    QPolygonF line;
    line.reserve(static_cast<qsizetype>(points.size()));
    for (const auto& point : points) {
        line.append(QPointF(_layout.x(point.frequency),
                            _layout.y(std::clamp(point.level - offset, EqCurveLayout::bottomDb - 1,
                                                 EqCurveLayout::topDb + 1))));
    }
    QPen pen(analyserColour(), width, dashed ? Qt::DashLine : Qt::SolidLine, Qt::FlatCap);
    painter.setPen(pen);
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(line);
}

void EqualizerOverlayPainter::paintLegend(
    QPainter& painter, const std::vector<std::pair<QColor, QString>>& entries) const {
    auto font = painter.font();
    font.setPixelSize(nameSize);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    double x = _layout.gridX(0) + 8;
    const double y = _layout.y(EqCurveLayout::topDb) + 4;
    // Each entry takes 18 px of sample and gap, its text and 14 px before the next; starting at
    // -14 leaves out the gap after the last one. Texts 30 and 40 px wide give -14 + 62 + 72 = 120,
    // and the backing is 128 px wide.
    double width = -14;
    for (const auto& entry : entries) {
        width += 18 + std::ceil(metrics.horizontalAdvance(entry.second)) + 14;
    }
    // With no entries nothing but the font is set.
    if (entries.empty()) {
        return;
    }
    // Curves that reach the top stay readable behind it.
    painter.setPen(Qt::NoPen);
    painter.setBrush(DarkStyle::colour(DarkStyle::Colour::backing));
    painter.drawRoundedRect(QRectF(x - 4, y, width + 8, nameHeight), 3, 3);
    for (const auto& [colour, text] : entries) {
        const double width = std::ceil(metrics.horizontalAdvance(text));
        painter.setPen(QPen(colour, 2, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(x, y + nameHeight / 2), QPointF(x + 14, y + nameHeight / 2));
        painter.setPen(colour);
        painter.drawText(QRectF(x + 18, y, width, nameHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         text);
        x += 18 + width + 14;
    }
}
