#pragma once

#include <QPixmap>
#include <QWidget>

#include "core/eq_curve_drag.h"
#include "core/eq_curve_layout.h"
#include "core/eq_response.h"
#include "core/subscription.h"

// The EQ curve of the selected channel with a marker per band. Hovering a marker shows its
// values; dragging one moves the band (see EqCurveDrag), announced as a gesture so that a whole
// drag is one step of the edit history. The response follows the store by itself.
class EqualizerCurve : public QWidget {
    Q_OBJECT

public:
    explicit EqualizerCurve(QWidget* parent = nullptr);

    const EqResponse& response() const { return _response; }
    const EqCurveLayout& layout() const { return _layout; }
    int hoverBand() const { return _hoverBand; }
    int dragBand() const { return _drag.band(); }
    QSize sizeHint() const override { return {700, 300}; }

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
    void _refreshBackground();

    EqResponse _response;
    EqCurveLayout _layout;
    EqCurveDrag _drag{_layout};
    int _hoverBand = -1;
    // The fill and the grid change only with the size: drawn once per size.
    QPixmap _background;
    Subscription _equalizer;
    Subscription _crossOver;
};
