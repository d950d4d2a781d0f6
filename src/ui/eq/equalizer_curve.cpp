#include "ui/eq/equalizer_curve.h"

#include <QMouseEvent>
#include <QPainter>

#include "core/data_center/data_center.h"
#include "core/models/cross_over.h"
#include "core/models/equalizer.h"
#include "ui/eq/equalizer_curve_painter.h"

namespace {

EqCurveLayout::Point pointOf(QPointF at) {
    return {at.x(), at.y()};
}

}  // namespace

EqualizerCurve::EqualizerCurve(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("equalizerCurve"));
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(300, 150);
    _response.followStore();
    _equalizer = Equalizer::instance().listen([this] { update(); });
    _crossOver = CrossOver::instance().listen([this] { update(); });
}

void EqualizerCurve::_refreshBackground() {
    const auto ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    if (_background.size() == pixels && _background.devicePixelRatio() == ratio) {
        return;
    }
    // Opaque, so that putting it on the screen is a copy, not a blend.
    _background = QPixmap(pixels);
    _background.setDevicePixelRatio(ratio);
    QPainter background(&_background);
    background.setRenderHint(QPainter::Antialiasing);
    // The window behind shows through the translucent fill.
    background.fillRect(rect(), palette().window());
    EqualizerCurvePainter(_layout, _response.freqGainPairs(), _hoverBand)
        .paintBackground(background);
}

void EqualizerCurve::paintEvent(QPaintEvent*) {
    _layout.resize(width(), height());
    _layout.placeMarkers(DataCenter::selectedChannel);
    _refreshBackground();
    QPainter painter(this);
    painter.drawPixmap(0, 0, _background);
    painter.setRenderHint(QPainter::Antialiasing);
    const EqualizerCurvePainter content(_layout, _response.freqGainPairs(), _hoverBand);
    // The response under the axes, the markers over them.
    painter.save();
    painter.setClipRect(rect());
    content.paintResponse(painter);
    painter.restore();
    content.paintScales(painter);
    content.paintMarkers(painter);
}

void EqualizerCurve::hover(QPointF at) {
    const int band = _layout.bandAt(pointOf(at));
    if (band != _hoverBand) {
        _hoverBand = band;
        update();
    }
}

void EqualizerCurve::panDown(QPointF at) {
    const int band = _drag.begin(pointOf(at));
    if (band != -1) {
        emit dragStarted(band);
    }
}

void EqualizerCurve::panUpdate(QPointF at) {
    _drag.move(pointOf(at));
}

void EqualizerCurve::panEnd() {
    const int band = _drag.end();
    if (band != -1) {
        emit dragFinished(band);
    }
}

void EqualizerCurve::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        panDown(event->position());
    }
}

void EqualizerCurve::mouseMoveEvent(QMouseEvent* event) {
    if (event->buttons() & Qt::LeftButton) {
        panUpdate(event->position());
    } else {
        hover(event->position());
    }
}

void EqualizerCurve::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        panEnd();
    }
}

void EqualizerCurve::leaveEvent(QEvent*) {
    if (_hoverBand != -1) {
        _hoverBand = -1;
        update();
    }
}
