#include "ui/routing/card_style.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QRect>

namespace {

constexpr qreal radius = 4;

QColor colourOf(CardStyle::Look look) {
    switch (look) {
        case CardStyle::Look::dimmed:
            return {255, 255, 255, 14};
        case CardStyle::Look::disabled:
            return {0x14, 0x15, 0x18};
        default:
            return {255, 255, 255, 40};
    }
}

// The outline the style sheet gives a background with rounded corners, so that the card looks as
// it did when the style sheet drew it.
QPainterPath outline(const QRectF& rect) {
    const qreal diameter = 2 * radius;
    QPainterPath path;
    path.moveTo(rect.left() + radius, rect.top());
    path.lineTo(rect.right() - radius, rect.top());
    path.arcTo(rect.right() - diameter, rect.top(), diameter, diameter, 90, -90);
    path.lineTo(rect.right(), rect.bottom() - radius);
    path.arcTo(rect.right() - diameter, rect.bottom() - diameter, diameter, diameter, 0, -90);
    path.lineTo(rect.left() + radius, rect.bottom());
    path.arcTo(rect.left(), rect.bottom() - diameter, diameter, diameter, 270, -90);
    path.lineTo(rect.left(), rect.top() + radius);
    path.arcTo(rect.left(), rect.top(), diameter, diameter, 180, -90);
    path.closeSubpath();
    return path;
}

}  // namespace

void CardStyle::paintBackground(QPainter& painter, const QRect& rect, Look look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(outline(QRectF(rect)), colourOf(look));
    painter.restore();
}
