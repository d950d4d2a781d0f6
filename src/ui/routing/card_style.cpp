#include "ui/routing/card_style.h"

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QPixmapCache>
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

// Every card is the same size: each look is filled once into a picture that all cards share,
// rather than each card filling its rounded outline at every paint.
void CardStyle::paintBackground(QPainter& painter, const QRect& rect, Look look) {
    const qreal ratio = painter.device()->devicePixelRatioF();
    const auto key = QStringLiteral("cardStyle/%1/%2x%3@%4")
                         .arg(static_cast<int>(look))
                         .arg(rect.width())
                         .arg(rect.height())
                         .arg(ratio);
    QPixmap background;
    if (!QPixmapCache::find(key, &background)) {
        background = QPixmap(rect.size() * ratio);
        background.setDevicePixelRatio(ratio);
        background.fill(Qt::transparent);
        QPainter fill(&background);
        fill.setRenderHint(QPainter::Antialiasing);
        fill.fillPath(outline(QRectF(QPointF(0, 0), rect.size())), colourOf(look));
        fill.end();
        QPixmapCache::insert(key, background);
    }
    painter.drawPixmap(rect.topLeft(), background);
}
