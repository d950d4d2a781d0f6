#pragma once

#include <QColor>
#include <QString>
#include <utility>
#include <vector>

#include "core/measurements/real_time_analyser.h"
#include "core/response/eq_curve_layout.h"
#include "core/response/eq_response.h"

class QPainter;

// Draws what the EQ curve shows besides the selected output's response, where the layout places
// it: other outputs' curves, thin and each in its output's colour with the output's name at its
// right end; the sums with their names where those names leave room; the phase trace, dashed,
// and its axis on the right.
class EqualizerOverlayPainter {
public:
    struct Trace {
        const EqResponse::Curve* curve;
        QColor colour;
        QString name;
        double width = 1;
    };

    explicit EqualizerOverlayPainter(const EqCurveLayout& layout) : _layout(layout) {}

    // One colour per output, the same wherever the output is drawn.
    static QColor colourOf(int channel);
    static QColor sumColour();
    static QColor seatSumColour();
    static QColor phaseColour();
    static QColor measuredColour();
    static QColor predictedColour();
    static QColor targetColour();
    static QColor differenceColour();
    static QColor analyserColour();

    void paintOverlays(QPainter& painter, const std::vector<Trace>& overlays) const;
    void paintSum(QPainter& painter, const Trace& sum) const;
    // The names at the right ends of the overlays' curves and, where they leave room, the sums';
    // over every curve.
    void paintNames(QPainter& painter, const std::vector<Trace>& overlays,
                    const std::vector<Trace>& sums) const;
    void paintPhase(QPainter& painter, const EqResponse::Magnitudes& phases) const;
    // A measured or derived curve, which may leave points out (NaN) where nothing was measured;
    // dashed for the target.
    void paintLevels(QPainter& painter, const EqResponse::Curve& curve, const QColor& colour,
                     double width, bool dashed) const;
    // The analyser's bands, `offset` dB lower; the bins of a finer resolution make a curve.
    void paintSpectrum(QPainter& painter, const std::vector<RealTimeAnalyser::Point>& points,
                       double offset, double width, bool dashed) const;
    // The names of the measured and derived curves in their colours, in the plot's top left corner.
    void paintLegend(QPainter& painter,
                     const std::vector<std::pair<QColor, QString>>& entries) const;
    // The phase axis on the right, its labels and its title over it, beside the plot.
    void paintPhaseScale(QPainter& painter, const QString& title) const;

private:
    // Where the names at the curves' right ends go, in the order of the traces.
    std::vector<double> _namePlaces(const std::vector<Trace>& traces) const;
    double _endOf(const Trace& trace) const;
    void _drawName(QPainter& painter, const Trace& trace, double centre) const;

    const EqCurveLayout& _layout;
};
