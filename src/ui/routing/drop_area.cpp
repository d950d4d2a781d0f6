/*
 * Lays out a column whose last item is always the card box, with heading widgets inserted above
 * it. Drag enter, leave and drop are passed to the handlers the owner set. Painting draws only a
 * rounded frame around the card box, in a colour chosen by the current Frame.
 */
#include "ui/routing/drop_area.h"

#include <QDragEnterEvent>
#include <QPainter>
#include <QVBoxLayout>

#include "ui/routing/card_style.h"
#include "widgets/dark_style.h"

DropArea::DropArea(QWidget* parent)
    : QWidget(parent),
      _column(new QVBoxLayout(this)),
      _cardBox(new QWidget(this)),
      _cards(new QVBoxLayout(_cardBox)) {
    setObjectName(QStringLiteral("dropArea"));
    setAcceptDrops(true);
    _column->setContentsMargins(0, 0, 0, 0);
    _column->setSpacing(2);
    _column->addWidget(_cardBox);
    _cardBox->setMinimumSize(CardStyle::cardSize.width(), 60);
    _cards->setContentsMargins(0, 2, 0, 2);
    _cards->setSpacing(4);
    _cards->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
}

void DropArea::addToHeading(QWidget* widget, int stretch, Qt::Alignment alignment) {
    // Inserting at count() - 1 keeps the card box last. With one heading widget already there
    // (count 2), the new one goes to index 1: below that widget and above the cards.
    _column->insertWidget(_column->count() - 1, widget, stretch, alignment);
}

void DropArea::setFrame(Frame frame) {
    // Repaints only when the frame actually changes.
    if (frame != _frame) {
        _frame = frame;
        update();
    }
}

void DropArea::dragEnterEvent(QDragEnterEvent* event) {
    // Without a willAccept handler, or when it refuses, the drag is ignored, so the area gets no
    // drop for it.
    if (_handlers.willAccept && _handlers.willAccept(event->mimeData())) {
        event->acceptProposedAction();
        return;
    }
    event->ignore();
}

void DropArea::dragLeaveEvent(QDragLeaveEvent*) {
    if (_handlers.left) {
        _handlers.left();
    }
}

void DropArea::dropEvent(QDropEvent* event) {
    if (_handlers.dropped) {
        _handlers.dropped(event->mimeData());
    }
    // The drop is accepted even when no dropped handler is set.
    event->acceptProposedAction();
}

void DropArea::paintEvent(QPaintEvent*) {
    if (_frame == Frame::none) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(DarkStyle::colour(_frame == Frame::red ? DarkStyle::Colour::danger
                                                               : DarkStyle::Colour::unitText),
                        1));
    // The half-pixel inset centres the 1-pixel line on pixel rows inside the card box, so it stays
    // sharp under antialiasing.
    painter.drawRoundedRect(QRectF(_cardBox->geometry()).adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
}
