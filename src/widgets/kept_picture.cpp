/*
 * Draws a style-painted part from a kept pixmap, drawing it again only when its device size, pixel
 * ratio, widget state or palette key differ from the last drawing.
 */
#include "widgets/kept_picture.h"

#include <QPainter>
#include <QStyleOption>

void KeptPicture::paint(QPainter& painter, const QRect& part, const QStyleOption& option,
                        qreal ratio, const Draw& draw, int margin) {
    const QSize margins(2 * margin, 2 * margin);
    // The size is in device pixels: a 16x16 part with margin 2 at ratio 1.5 gives a 30x30 pixmap.
    const auto size = (part.size() + margins) * ratio;
    if (_picture.size() != size || _picture.devicePixelRatio() != ratio || _state != option.state ||
        _palette != option.palette.cacheKey()) {
        _picture = QPixmap(size);
        _picture.setDevicePixelRatio(ratio);
        _picture.fill(Qt::transparent);
        QPainter picture(&_picture);
        draw(picture, QRect(QPoint(margin, margin), part.size()));
        _state = option.state;
        _palette = option.palette.cacheKey();
    }
    painter.drawPixmap(part.topLeft() - QPoint(margin, margin), _picture);
}
