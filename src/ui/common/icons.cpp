/*
 * Draws each icon as strokes on a transparent 96-pixel square, with a round-capped 7-pixel pen in
 * the given colour and no fill, and wraps the pixmap in a QIcon. Every shape is given in that
 * square's coordinates, with 48 as its centre on both axes. Icons::show compares cache keys, which
 * copies of one QIcon share, and sets the icon only when the key differs.
 */
#include "ui/common/icons.h"

#include <QAbstractButton>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// The side of the square in pixels; every coordinate below lies between 0 and 96.
constexpr int canvas = 96;

// `draw` is any callable taking a QPainter&, run once with the pen and brush already set.
template <class Draw>
QIcon drawn(const QColor& colour, Draw draw) {
    QPixmap pixmap(canvas, canvas);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // At 7 pixels out of 96 the strokes stay visible when the icon is scaled down. The round caps
    // and joins soften the corners of every path.
    painter.setPen(QPen(colour, 7, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    draw(painter);
    return QIcon(pixmap);
}

// The Bluetooth rune.
QPainterPath rune() {
    // One continuous stroke: from top left down to (66,62), to the stem's foot at (48,78), up the
    // stem to (48,18), then down to (66,34) and (30,66), so the rounded joins apply at every turn.
    QPainterPath path;
    path.moveTo(30, 30);
    path.lineTo(66, 62);
    path.lineTo(48, 78);
    path.lineTo(48, 18);
    path.lineTo(66, 34);
    path.lineTo(30, 66);
    return path;
}

}  // namespace

QIcon Icons::bluetooth(const QColor& colour) {
    return drawn(colour, [](QPainter& p) { p.drawPath(rune()); });
}

QIcon Icons::bluetoothConnected(const QColor& colour) {
    return drawn(colour, [](QPainter& p) {
        p.drawPath(rune());
        // A point drawn with the 7-pixel round pen shows as a dot, one on each side of the rune on
        // the centre line.
        p.drawPoint(QPointF(16, 48));
        p.drawPoint(QPointF(80, 48));
    });
}

QIcon Icons::blocked(const QColor& colour) {
    return drawn(colour, [](QPainter& p) {
        // A circle of radius 34 centred on (48,48), crossed by a diagonal from lower left to upper
        // right.
        p.drawEllipse(QRectF(14, 14, 68, 68));
        p.drawLine(QLineF(26, 70, 70, 26));
    });
}

QIcon Icons::minimise(const QColor& colour) {
    return drawn(colour, [](QPainter& p) { p.drawLine(QLineF(26, 48, 70, 48)); });
}

QIcon Icons::maximise(const QColor& colour) {
    return drawn(colour, [](QPainter& p) { p.drawRect(QRectF(28, 28, 40, 40)); });
}

QIcon Icons::restore(const QColor& colour) {
    return drawn(colour, [](QPainter& p) {
        p.drawRect(QRectF(24, 38, 34, 34));
        // The back window is the square from (38,24) to (72,58), drawn only where the front
        // square, from (24,38) to (58,72), does not cover it.
        p.drawPolyline(QPolygonF(
            {QPointF(38, 38), QPointF(38, 24), QPointF(72, 24), QPointF(72, 58), QPointF(58, 58)}));
    });
}

QIcon Icons::close(const QColor& colour) {
    return drawn(colour, [](QPainter& p) {
        p.drawLine(QLineF(28, 28, 68, 68));
        p.drawLine(QLineF(68, 28, 28, 68));
    });
}

QIcon Icons::speaker(const QColor& colour, bool crossedOut) {
    return drawn(colour, [crossedOut](QPainter& p) {
        QPainterPath body;
        body.moveTo(18, 38);
        body.lineTo(34, 38);
        body.lineTo(54, 20);
        body.lineTo(54, 76);
        body.lineTo(34, 58);
        body.lineTo(18, 58);
        body.closeSubpath();
        p.drawPath(body);
        if (crossedOut) {
            p.drawLine(QLineF(64, 36, 84, 60));
            p.drawLine(QLineF(84, 36, 64, 60));
        } else {
            // drawArc takes angles in sixteenths of a degree: a start of -60 and a span of 120
            // give arcs from -60° to +60°, two waves opening to the right of the body.
            p.drawArc(QRectF(50, 30, 24, 36), -60 * 16, 120 * 16);
            p.drawArc(QRectF(50, 20, 38, 56), -60 * 16, 120 * 16);
        }
    });
}

QIcon Icons::note(const QColor& colour, bool crossedOut) {
    return drawn(colour, [crossedOut](QPainter& p) {
        // Two note heads, stems rising from their right edges at x 44 and x 76, and a slanted beam
        // joining the stem tops.
        p.drawEllipse(QRectF(26, 60, 18, 14));
        p.drawEllipse(QRectF(58, 54, 18, 14));
        p.drawLine(QLineF(44, 66, 44, 22));
        p.drawLine(QLineF(76, 60, 76, 16));
        p.drawLine(QLineF(44, 22, 76, 16));
        if (crossedOut) {
            // A diagonal from corner to corner over the whole note.
            p.drawLine(QLineF(16, 16, 84, 84));
        }
    });
}

void Icons::show(QAbstractButton& button, const QIcon& icon) {
    if (button.icon().cacheKey() != icon.cacheKey()) {
        button.setIcon(icon);
    }
}
