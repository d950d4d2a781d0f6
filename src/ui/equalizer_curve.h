#pragma once

#include <functional>

#include <QPixmap>
#include <QWidget>

#include "core/subscription.h"

// The EQ curve of the selected channel with a marker per band. Hovering a marker shows its
// values; dragging one reports every movement (send = false) and the end of the drag
// (send = true) to the page, which stores, sends and recomputes.
class EqualizerCurve : public QWidget {
    Q_OBJECT

public:
    static constexpr double pickRadius = 6;

    using OnChanged = std::function<void(int band, double gain, int frequency, bool send)>;

    explicit EqualizerCurve(OnChanged onChanged, QWidget* parent = nullptr);

    int hoverBand() const { return _hoverBand; }
    int dragBand() const { return _dragBand; }
    QSize sizeHint() const override { return {700, 300}; }

    // The pointer handling, callable without a mouse.
    void hover(QPointF at);
    void panDown(QPointF at);
    void panUpdate(QPointF at);
    void panEnd();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    int _bandAt(QPointF at) const;
    void _refreshLayers();

    OnChanged _onChanged;
    int _dragBand = -1;
    int _hoverBand = -1;
    double _lastGain = 0.0;
    int _lastFrequency = 20;
    // The fill and the grid change only with the size: drawn once per size.
    QPixmap _background;
    Subscription _equalizer;
    Subscription _crossOver;
};
