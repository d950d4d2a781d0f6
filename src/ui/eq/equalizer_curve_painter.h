#pragma once

#include <QColor>
#include <QLineF>
#include <QPixmap>
#include <QPointF>
#include <QString>
#include <QVector>

#include "core/response/eq_curve_layout.h"
#include "core/response/eq_response.h"

class QPainter;

// Draws the EQ curve of the selected channel where the layout places things: the dashed grid
// over three decades and +10 to -30 dB, the response (clamped at -30 dB), a numbered marker per
// band and the hovered band's values. What never changes for a size (background grid, axes,
// labels) is drawn into the curve's background, so a drag repaints only the response and the
// markers; a marker, the same disc and number wherever it goes, is drawn once per band and pixel
// ratio and kept.
class EqualizerCurvePainter {
public:
    EqualizerCurvePainter(const EqCurveLayout& layout, const EqResponse::Curve& curve,
                          int hoverBand);

    // "−3.25 dB 1000 Hz Q 7.0": the gain with two decimals, Q in its shortest form with at
    // least one.
    static QString valuesText(double gain, int frequency, double q);
    // A curve as segments between its grid points, clamped at the bottom of the scale: stroked
    // one by one they cost a fifth of one long path, and curves are drawn on every movement of a
    // drag. Points a straight segment passes within a tenth of a pixel of are left out: over
    // 1,023 segments, most shorter than two pixels, were half of a channel switch's drawing.
    static QVector<QLineF> segments(const EqCurveLayout& layout, const EqResponse::Curve& curve);

    // The fill and the dashed grid, drawn under the response.
    void paintBackground(QPainter& painter) const;
    // The response, drawn first.
    void paintResponse(QPainter& painter) const;
    // Axes and labels, beside the grid where no curve goes.
    void paintScales(QPainter& painter) const;
    // The markers and the hover label, over everything else.
    void paintMarkers(QPainter& painter) const;

private:
    // A line of text centred on `centre`, on a rounded `backing` unless that is transparent.
    static void _drawText(QPainter& painter, const QString& text, QPointF centre, int size = 10,
                          const QColor& backing = Qt::transparent);
    static void _drawDashLine(QPainter& painter, QPointF from, QPointF to);
    // The disc and number of `band`'s marker, its centre at the picture's centre.
    static QPixmap _markerPicture(int band, qreal ratio);
    QPointF _at(double frequency, double gain) const;

    const EqCurveLayout& _layout;
    const EqResponse::Curve& _curve;
    int _hoverBand;
};
