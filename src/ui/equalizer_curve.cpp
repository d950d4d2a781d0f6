/*
 * Draws the selected channel's EQ curve and turns mouse or direct calls into band edits. Each
 * paint lays a cached background pixmap, then the response and band markers, then the axes; where
 * the painter puts the markers is kept for hit tests. A press picks an enabled band within
 * pickRadius of its marker. Each move converts the point to a gain and frequency and reports it
 * with send = false, and the release reports the last values with send = true. Any change in the
 * equalizer or crossover models only schedules a repaint, so all edits flow through the page's
 * callback.
 */
#include "ui/equalizer_curve.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "core/console.h"
#include "core/data_center/data_center.h"
#include "core/eq_response.h"
#include "core/models/cross_over.h"
#include "core/models/equalizer.h"
#include "ui/equalizer_curve_painter.h"

namespace {

// Formats a point for the console log lines of the pan handlers.
std::string pointText(QPointF at) {
    return "(" + std::to_string(at.x()) + ", " + std::to_string(at.y()) + ")";
}

// Snapshots every band of the selected channel in the field order of EqualizerCurvePainter::Band
// (band, frequency, Q, gain); it is rebuilt on every paint, so model changes show on the next
// repaint.
std::vector<EqualizerCurvePainter::Band> bandsOfSelectedChannel() {
    const auto& equalizer = Equalizer::instance();
    const int channel = DataCenter::selectedChannel;
    std::vector<EqualizerCurvePainter::Band> bands;
    bands.reserve(bandCount);
    for (int band = 0; band < bandCount; ++band) {
        bands.push_back({band, equalizer.frequency(channel, band), equalizer.qValue(channel, band),
                         equalizer.gain(channel, band)});
    }
    return bands;
}

}  // namespace

EqualizerCurve::EqualizerCurve(OnChanged onChanged, QWidget* parent)
    : QWidget(parent), _onChanged(std::move(onChanged)) {
    setObjectName(QStringLiteral("equalizerCurve"));
    // Without tracking, moves with no button pressed would never reach mouseMoveEvent, and
    // hovering could not show a band's values.
    setMouseTracking(true);
    // paintEvent covers every pixel with the background pixmap first, so Qt need not clear the
    // widget before each paint.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(300, 150);
    _equalizer = Equalizer::instance().listen([this] { update(); });
    _crossOver = CrossOver::instance().listen([this] { update(); });
}

void EqualizerCurve::_refreshLayers() {
    const auto ratio = devicePixelRatioF();
    const QSize pixels = (QSizeF(size()) * ratio).toSize();
    // Rebuilding only on a change of pixel size or ratio keeps drags from redrawing the grid; e.g.
    // 700 x 300 at ratio 1.5 gives a 1050 x 450 pixmap, reused until either changes.
    if (_background.size() == pixels && _background.devicePixelRatio() == ratio) {
        return;
    }
    const QSizeF area(size());
    // Opaque, so that putting it on the screen is a copy, not a blend.
    _background = QPixmap(pixels);
    _background.setDevicePixelRatio(ratio);
    QPainter background(&_background);
    background.setRenderHint(QPainter::Antialiasing);
    // The window behind shows through the translucent fill.
    background.fillRect(QRectF(QPointF(0, 0), area), palette().window());
    EqualizerCurvePainter::paintBackground(background, area);
}

void EqualizerCurve::paintEvent(QPaintEvent*) {
    _refreshLayers();
    QPainter painter(this);
    // Background, then response and markers, then scales: each layer paints over the one before.
    painter.drawPixmap(0, 0, _background);
    painter.setRenderHint(QPainter::Antialiasing);
    // The painter is built per paint from the current hover band, the band snapshot and the
    // response pairs, and it records the marker positions that _bandAt later reads.
    const EqualizerCurvePainter content(_hoverBand, bandsOfSelectedChannel(),
                                        EqResponse::freqGainPairs());
    const QSizeF area(size());
    // The response under the axes, the markers over them.
    painter.save();
    painter.setClipRect(rect());
    content.paintContent(painter, area);
    painter.restore();
    EqualizerCurvePainter::paintScales(painter, area);
}

int EqualizerCurve::_bandAt(QPointF at) const {
    // The markers are where the last paint put them, in ascending frequency, so the first one in
    // range wins when two overlap. Comparing squared distances avoids a square root; with
    // pickRadius 6, a point 4 px right and 4 px down (32 <= 36) hits. Returns -1 on a miss.
    for (const auto& marker : EqualizerCurvePainter::bandMarkers()) {
        const auto delta = marker.centre - at;
        if (QPointF::dotProduct(delta, delta) <= pickRadius * pickRadius) {
            return marker.band;
        }
    }
    return -1;
}

void EqualizerCurve::hover(QPointF at) {
    const int band = _bandAt(at);
    // Repaints only when the hovered band changes, not on every move over the same marker.
    if (band != _hoverBand) {
        _hoverBand = band;
        update();
    }
}

void EqualizerCurve::panDown(QPointF at) {
    _dragBand = _bandAt(at);
    Console::line("用户手指按下：" + std::to_string(_dragBand));
    // A band that Equalizer::isEnabled rejects cannot be dragged: with -1, panUpdate and panEnd do
    // nothing.
    if (_dragBand != -1 && !Equalizer::isEnabled(_dragBand)) {
        _dragBand = -1;
    }
    Console::line("onPanDown: " + std::to_string(_dragBand) + " " + pointText(at));
}

void EqualizerCurve::panUpdate(QPointF at) {
    Console::line("onPanUpdate：" + std::to_string(_dragBand) + " " + pointText(at));
    // Mapping needs a non-empty area; with no band grabbed the move is only logged.
    if (_dragBand == -1 || width() <= 0 || height() <= 0) {
        return;
    }
    // The point is not clamped here: a drag above the top or past the right edge gives values
    // beyond +10 dB or 20 kHz, and the page's onCurveChanged limits them.
    _lastGain = EqualizerCurvePainter::gainAt(at.y(), height());
    // Kept so that panEnd can send the final values, because the release carries no position of
    // its own.
    _lastFrequency =
        static_cast<int>(std::round(EqualizerCurvePainter::frequencyAt(at.x(), width())));
    _onChanged(_dragBand, _lastGain, _lastFrequency, false);
}

void EqualizerCurve::panEnd() {
    Console::line("onPanEnd: " + std::to_string(_dragBand));
    if (_dragBand == -1) {
        return;
    }
    // The only call with send = true, once per drag; the band is then released so later moves only
    // hover.
    _onChanged(_dragBand, _lastGain, _lastFrequency, true);
    _dragBand = -1;
}

void EqualizerCurve::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        panDown(event->position());
    }
}

void EqualizerCurve::mouseMoveEvent(QMouseEvent* event) {
    // buttons() holds the buttons down during the move, unlike button(), which is empty for moves;
    // while dragging, hover is not updated.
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
    // Drops the hovered band's value label when the pointer leaves the widget.
    if (_hoverBand != -1) {
        _hoverBand = -1;
        update();
    }
}
