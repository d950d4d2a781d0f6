/*
 * Maps frequency and gain to widget coordinates and draws the EQ view in three layers.
 * paintBackground fills the area and draws the dashed grid, paintContent draws the response, the
 * numbered band markers and the hovered band's values, and paintScales draws the axes and labels.
 * x, y and their inverses share the same margins: 25 px left, 20 px right, 30 px top and 25 px
 * bottom. paintContent stores the marker centres in a static list, the only state kept between
 * paints, which hit tests read after the paint.
 */
#include "ui/equalizer_curve_painter.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

#include "core/filters.h"
#include "ui/theme.h"

namespace {

constexpr double topDb = 10;
constexpr double bottomDb = -30;
constexpr double markerRadius = 6;

// The logarithmic span from 20 Hz to 20 kHz, the whole width of the plot.
const double xCount = filters::log10(20000) - filters::log10(20);

// The 28 vertical grid lines; frequencyLabels labels 18 of them.
constexpr std::array<int, 28> gridFrequencies = {
    20,  30,  40,  50,   60,   70,   80,   90,   100,  200,  300,  400,  500,   600,
    700, 800, 900, 1000, 2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 20000};

struct FrequencyLabel {
    int frequency;
    const char* text;
};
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
// One label per horizontal grid level from top to bottom, the last on the frequency axis.
constexpr std::array<const char*, 5> gainLabels = {"10", "0", "-10", "-20", "-30"};

QPen gridPen() {
    // Translucent white, shared by the grid and the axes.
    return QPen(QColor(255, 255, 255, 97), 1);
}

QString shortest(double value) {
    std::array<char, 32> text{};
    // Without a format, std::to_chars writes the shortest text that reads back as the same double;
    // e.g. 7 gives "7", made "7.0" below, and -3.25 stays "-3.25".
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    QString written = QString::fromLatin1(text.data(), static_cast<int>(result.ptr - text.data()));
    if (!written.contains(QLatin1Char('.')) && !written.contains(QLatin1Char('e'))) {
        written += QStringLiteral(".0");
    }
    return written;
}

}  // namespace

EqualizerCurvePainter::EqualizerCurvePainter(int hoverBand, std::vector<Band> bands,
                                             const EqResponse::Curve& curve)
    : _hoverBand(hoverBand), _bands(std::move(bands)), _curve(curve) {
    // Stable so that bands with equal frequency keep their band order; markers are drawn and
    // hit-tested in this order.
    std::stable_sort(_bands.begin(), _bands.end(),
                     [](const Band& a, const Band& b) { return a.frequency < b.frequency; });
}

double EqualizerCurvePainter::x(double frequency, double width) {
    // At 20 Hz the log difference is 0, so x = 25; at 20 kHz it equals xCount, so x = width - 20.
    // With width 745, the plot runs from 25 to 725.
    return 25 + (width - 45) / xCount * (filters::log10(frequency) - filters::log10(20));
}

double EqualizerCurvePainter::y(double gain, double height) {
    // The 40 dB range spans height - 55 px: with height 295, +10 dB maps to 30, 0 dB to 90 and -30
    // dB to 270, which is height - 25, the frequency axis.
    return 30 + (height - 55) / (topDb - bottomDb) * (topDb - gain);
}

double EqualizerCurvePainter::frequencyAt(double at, double width) {
    // Undoes x: raising 10 to the log position, so x = 25 gives 20 Hz and x = width - 20 gives 20
    // kHz.
    return std::pow(10.0, filters::log10(20) + (at - 25) / (width - 45) * xCount);
}

double EqualizerCurvePainter::gainAt(double at, double height) {
    // Undoes y: with height 295, y = 90 gives 0 dB and y = 270 gives -30 dB.
    return topDb - (at - 30) / (height - 55) * (topDb - bottomDb);
}

QString EqualizerCurvePainter::valuesText(double gain, int frequency, double q) {
    return shortest(gain) + QLatin1Char(' ') + QString::number(frequency) + QLatin1Char(' ') +
           shortest(q);
}

void EqualizerCurvePainter::_drawText(QPainter& painter, const QString& text, QPointF centre,
                                      int size) {
    auto font = painter.font();
    font.setPixelSize(size);
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // Measured in a 100 px wide box with word wrap, so longer text wraps to several lines and
    // stays centred as a block.
    const auto bounds =
        metrics.boundingRect(QRectF(0, 0, 100, 1000), Qt::AlignLeft | Qt::TextWordWrap, text);
    const double left = centre.x() - std::ceil(bounds.width()) / 2;
    // The box is centred on the point and raised by 1 px.
    const double top = centre.y() - std::ceil(bounds.height()) / 2 - 1;
    painter.setPen(Qt::white);
    // One extra pixel of width keeps the rounded-up measured text from wrapping differently when
    // drawn.
    painter.drawText(QRectF(left, top, std::ceil(bounds.width()) + 1, std::ceil(bounds.height())),
                     Qt::AlignLeft | Qt::TextWordWrap, text);
}

// Dashes of 3 px with gaps of 2 px from the first point on, while the distance walked is shorter
// than the line.
void EqualizerCurvePainter::_drawDashLine(QPainter& painter, QPointF from, QPointF to) {
    const auto delta = to - from;
    const double length = std::hypot(delta.x(), delta.y());
    if (length <= 0) {
        return;
    }
    const auto unit = delta / length;
    QVector<QLineF> dashes;
    // Steps of 5 px: a dash of 3 px, then a gap of 2 px. The last dash is cut at the end; a 12 px
    // line gives 0-3, 5-8 and 10-12.
    for (double walked = 0; walked < length; walked += 5) {
        dashes.push_back(QLineF(from + unit * walked, from + unit * std::min(walked + 3, length)));
    }
    painter.drawLines(dashes);
}

void EqualizerCurvePainter::paintBackground(QPainter& painter, QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    painter.fillRect(QRectF(QPointF(0, 0), size), QColor(0, 0, 0, 97));
    painter.setPen(gridPen());
    for (int i = 0; i < 4; ++i) {
        // Four dashed levels at +10, 0, -10 and -20 dB (the same spacing as y); -30 dB lies on the
        // solid axis drawn by paintScales.
        const double level = 30 + (h - 55) / 4 * i;
        _drawDashLine(painter, QPointF(25, level), QPointF(w - 20, level));
    }
    for (const auto frequency : gridFrequencies) {
        const double at = x(frequency, w);
        _drawDashLine(painter, QPointF(at, 20), QPointF(at, h - 20));
    }
}

void EqualizerCurvePainter::paintScales(QPainter& painter, QSizeF size) {
    const double w = size.width();
    const double h = size.height();
    painter.setPen(gridPen());
    // The frequency axis at height - 25, where -30 dB lies, overhanging the vertical axis by 3 px
    // at the left.
    painter.drawLine(QPointF(22, h - 25), QPointF(w - 15, h - 25));
    painter.drawLine(QPointF(25, 20), QPointF(25, h - 20));
    for (const auto& label : frequencyLabels) {
        _drawText(painter, QString::fromLatin1(label.text), QPointF(x(label.frequency, w), h - 15));
    }
    for (std::size_t k = 0; k < gainLabels.size(); ++k) {
        // Centred 12.5 px from the left, inside the 25 px margin, at the same levels as the dashed
        // lines.
        _drawText(painter, QString::fromLatin1(gainLabels[k]),
                  QPointF(12.5, 30 + (h - 55) / 4 * static_cast<double>(k)));
    }
}

void EqualizerCurvePainter::paintContent(QPainter& painter, QSizeF size) const {
    const double w = size.width();
    const double h = size.height();
    // The polyline as its segments: stroked one by one they cost a fifth of one long path, and
    // the curve is drawn on every movement of a drag.
    QVector<QLineF> response;
    response.reserve(static_cast<qsizetype>(_curve.size()));
    // Gains below -30 dB are drawn on the axis, so a deep cut does not fall into the labels.
    QPointF previous(x(_curve.front().frequency, w), y(std::max(_curve.front().gain, bottomDb), h));
    for (std::size_t i = 1; i < _curve.size(); ++i) {
        const QPointF next(x(_curve[i].frequency, w), y(std::max(_curve[i].gain, bottomDb), h));
        response.push_back(QLineF(previous, next));
        previous = next;
    }
    painter.setPen(QPen(QColor::fromRgba(Theme::accent), 2, Qt::SolidLine, Qt::FlatCap));
    painter.setBrush(Qt::NoBrush);
    painter.drawLines(response);

    std::vector<BandMarker> markers;
    markers.reserve(_bands.size());
    for (const auto& band : _bands) {
        // Marker centres use the band's own gain, not the clamped response, so they can sit away
        // from the line.
        const QPointF centre(x(band.frequency, w), y(band.gain, h));
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x60, 0x7d, 0x8b));
        painter.drawEllipse(centre, markerRadius, markerRadius);
        // Band numbers shown are one-based.
        _drawText(painter, QString::number(band.band + 1), centre, 8);
        markers.push_back({band.band, centre, band.gain, band.frequency, band.q});
    }
    // The label is drawn after all markers, 12 px above its marker, so later markers do not cover
    // it.
    if (_hoverBand != -1) {
        const auto hovered =
            std::find_if(markers.begin(), markers.end(),
                         [this](const BandMarker& m) { return m.band == _hoverBand; });
        if (hovered != markers.end()) {
            _drawText(painter, valuesText(hovered->gain, hovered->frequency, hovered->q),
                      hovered->centre - QPointF(0, 12));
        }
    }
    // Replaced only at the end, so hit tests between paints see the full set from the last
    // complete paint.
    _bandMarkers = std::move(markers);
}
