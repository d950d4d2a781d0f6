#include "widgets/right_arrow.h"
#include "widgets/dark_style.h"

#include <QPainter>
#include <QPainterPath>

RightArrow::RightArrow(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("rightArrow"));
}

// A line of width 2 from the left edge to 10 short of the right, then a filled head 10 long and
// 12 high.
void RightArrow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const auto grey = DarkStyle::colour(DarkStyle::Colour::unitText);
    const double w = width();
    const double middle = height() / 2.0;
    painter.setPen(QPen(grey, 2));
    painter.drawLine(QPointF(0, middle), QPointF(w - 10, middle));
    QPainterPath head;
    head.moveTo(w, middle);
    head.lineTo(w - 10, middle - 6);
    head.lineTo(w - 10, middle + 6);
    head.closeSubpath();
    painter.fillPath(head, grey);
}
