#pragma once

#include <QPointF>
#include <QSizeF>
#include <QString>
#include <vector>

#include "core/eq_response.h"

class QPainter;

// Draws the EQ curve of the selected channel: the dashed grid over three decades and +10 to
// -30 dB, the response (clamped at -30 dB), a numbered marker per band and the hovered band's
// values. What never changes for a size (background grid, axes, labels) is drawn by the two
// static layers, so a drag repaints only the response and the markers.
class EqualizerCurvePainter {
public:
    struct Band {
        int band;
        int frequency;
        double q;
        double gain;
    };

    struct BandMarker {
        int band;
        QPointF centre;
        double gain;
        int frequency;
        double q;
    };

    EqualizerCurvePainter(int hoverBand, std::vector<Band> bands, const EqResponse::Curve& curve);

    // Where the markers were at the last paint, in ascending order of frequency.
    static const std::vector<BandMarker>& bandMarkers() { return _bandMarkers; }

    static double x(double frequency, double width);
    static double y(double gain, double height);
    // The frequency and gain at a point of the area (the inverse of x and y).
    static double frequencyAt(double x, double width);
    static double gainAt(double y, double height);
    // "-3.25 1000 7.0": gain and Q in their shortest form with at least one decimal.
    static QString valuesText(double gain, int frequency, double q);

    // The fill and the dashed grid, drawn under the response.
    static void paintBackground(QPainter& painter, QSizeF size);
    // Axes and labels, drawn over the response.
    static void paintScales(QPainter& painter, QSizeF size);
    // The response, the markers and the hover label; records where the markers are.
    void paintContent(QPainter& painter, QSizeF size) const;

private:
    static void _drawText(QPainter& painter, const QString& text, QPointF centre, int size = 10);
    static void _drawDashLine(QPainter& painter, QPointF from, QPointF to);

    int _hoverBand;
    std::vector<Band> _bands;
    const EqResponse::Curve& _curve;
    static inline std::vector<BandMarker> _bandMarkers;
};
