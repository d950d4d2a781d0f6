#include "widgets/arrow_check_button.h"
#include "widgets/dark_style.h"

#include <QPainter>
#include <QPainterPath>

ArrowCheckButton::ArrowCheckButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("arrowCheckButton"));
    setFocusPolicy(Qt::NoFocus);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setMinimumHeight(12);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_onChanged) {
            _onChanged(true);
        }
    });
}

// A filled head 12 wide and 10 high at the top, a line of width 2 down to the bottom.
void ArrowCheckButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const auto grey = DarkStyle::colour(DarkStyle::Colour::unitText);
    // On a whole pixel: the shaft is filled as whole pixels rather than through the rasteriser,
    // and the head stays centred on it.
    const int middle = width() / 2;
    // The head is kept as a picture: filled through the rasteriser, the sixteen heads of the
    // routing page took 1.8 of the 12 million instructions of drawing it.
    const qreal ratio = painter.device()->devicePixelRatioF();
    painter.drawPixmap(QPointF(middle - 6, 0),
                       DarkStyle::cachedPicture(QStringLiteral("arrow-head@%1").arg(ratio),
                                                QSizeF(12, 10), ratio, [grey](QPainter& draw) {
                                                    QPainterPath head;
                                                    head.moveTo(6, 0);
                                                    head.lineTo(0, 10);
                                                    head.lineTo(12, 10);
                                                    head.closeSubpath();
                                                    draw.fillPath(head, grey);
                                                }));
    // The shaft as a rectangle: a stroked line goes through the path stroker, which cost more than
    // everything else on the routing page's columns.
    painter.fillRect(QRect(middle - 1, 10, 2, height() - 10), grey);
}
