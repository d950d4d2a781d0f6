/*
 * Shows an empty, card-sized slot that accepts any drag and passes the dropped mime data to its
 * owner's callback. It paints a dashed rounded frame that turns red while highlighted, and
 * repaints only when the highlight changes.
 */
#include "ui/routing/empty_slot.h"

#include <QDragEnterEvent>
#include <QPainter>

#include "ui/routing/card_style.h"
#include "widgets/dark_style.h"

EmptySlot::EmptySlot(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("emptySlot"));
    setAcceptDrops(true);
    setFixedSize(CardStyle::cardSize);
}

void EmptySlot::setHighlighted(bool highlighted) {
    if (highlighted != _highlighted) {
        _highlighted = highlighted;
        update();
    }
}

void EmptySlot::dragEnterEvent(QDragEnterEvent* event) {
    // Every drag is accepted whatever it carries; only the owner's callback looks at the data.
    event->acceptProposedAction();
}

void EmptySlot::dropEvent(QDropEvent* event) {
    if (_onDropped) {
        _onDropped(event->mimeData());
    }
    event->acceptProposedAction();
}

// Dashes of 10 with gaps of 6 at a line width of 3: the pattern counts in line widths.
void EmptySlot::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(
        DarkStyle::colour(_highlighted ? DarkStyle::Colour::danger : DarkStyle::Colour::unitText),
        3);
    pen.setDashPattern({10.0 / 3, 6.0 / 3});
    painter.setPen(pen);
    // The 1.5-pixel inset is half the 3-pixel pen, which keeps the whole stroke inside the widget.
    painter.drawRoundedRect(QRectF(rect()).adjusted(1.5, 1.5, -1.5, -1.5), 3, 3);
}
