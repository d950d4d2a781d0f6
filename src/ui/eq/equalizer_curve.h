#pragma once

#include <QPixmap>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/subscription.h"
#include "core/measurements/eq_measurements.h"
#include "core/measurements/real_time_analyser.h"
#include "core/measurements/seat_sum.h"
#include "core/response/eq_curve_drag.h"
#include "core/response/eq_curve_layout.h"
#include "core/response/eq_curve_overlays.h"
#include "core/response/eq_response.h"
#include "core/response/eq_target_drag.h"
#include "ui/eq/equalizer_overlay_painter.h"

// The EQ curve of the selected channel with a marker per band. Hovering a marker shows its
// values; dragging one moves the band (see EqCurveDrag), announced as a gesture so that a whole
// drag is one step of the edit history. Dragging the target line elsewhere moves its level, which
// is a view choice and no step. The response follows the store by itself. Behind it, as
// the overlays are chosen: other outputs' curves, the summed pair and the phase; the outputs picked
// heard together at the seat; and the selected output's measurement, its predicted result, the
// target and the difference, as loaded and chosen.
class EqualizerCurve : public QWidget {
    Q_OBJECT

public:
    explicit EqualizerCurve(QWidget* parent = nullptr);

    const EqResponse& response() const { return _response; }
    EqCurveOverlays& overlays() { return _overlays; }
    EqMeasurements& measurements() { return _measurements; }
    SeatSum& seatSum() { return _seatSum; }
    const EqCurveLayout& layout() const { return _layout; }
    int hoverBand() const { return _hoverBand; }
    int dragBand() const { return _drag.band(); }
    bool draggingTarget() const { return _targetDrag.active(); }
    QSize sizeHint() const override { return {700, 300}; }
    // The names in the legend at the top left, in their order.
    QStringList legend() const;

    // The real-time analyser's average and the peaks it held (none: not held), as heard, in dB
    // against full scale: drawn with the average at 0 dB over the selected output's passband.
    // Nothing passed: nothing drawn.
    void setLive(std::vector<RealTimeAnalyser::Point> average,
                 std::vector<RealTimeAnalyser::Point> peak);
    void clearLive() { setLive({}, {}); }

    // The pointer handling, callable without a mouse.
    void hover(QPointF at);
    void panDown(QPointF at);
    void panUpdate(QPointF at);
    void panEnd();

signals:
    void dragStarted(int band);
    void dragFinished(int band);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // What the background shows: it is drawn again only when one of these changes.
    struct BackgroundKey {
        QSize pixels;
        qreal ratio = 0;
        // Empty without the phase axis.
        QString phaseTitle;
        // The revisions of the other outputs' responses drawn.
        std::vector<std::uint64_t> overlays;
        // The selected output's measurement and the target, when drawn.
        std::uint64_t measured = 0;
        std::optional<double> targetLevel;
        std::string targetPath;
        QStringList legend;
        bool operator==(const BackgroundKey&) const = default;
    };

    void _refreshBackground(const std::vector<EqualizerOverlayPainter::Trace>& overlays);
    std::vector<EqualizerOverlayPainter::Trace> _overlayTraces();
    std::vector<EqualizerOverlayPainter::Trace> _sumTraces();
    void _paintPredicted(QPainter& painter, const EqualizerOverlayPainter& over);
    void _paintLive(QPainter& painter, const EqualizerOverlayPainter& over) const;
    std::vector<std::pair<QColor, QString>> _legendEntries() const;
    // Whether `at` lies on the target line; the gain of the pointer above the level when it does.

    EqResponse _response;
    EqCurveOverlays _overlays{_response};
    EqMeasurements _measurements;
    SeatSum _seatSum{_response, _measurements};
    EqCurveLayout _layout;
    EqCurveDrag _drag{_layout};
    EqTargetDrag _targetDrag{_layout, _measurements};
    int _hoverBand = -1;
    std::vector<RealTimeAnalyser::Point> _liveAverage;
    std::vector<RealTimeAnalyser::Point> _livePeak;
    // The fill, the grid, the other outputs' curves, the phase axis, the measured curve, the target
    // and the legend change seldom: drawn once for each key.
    QPixmap _background;
    BackgroundKey _drawn;
    std::vector<Subscription> _listeners;
};
