#include "widgets/entry_field.h"

#include <QPainter>

EntryField::EntryField(QWidget* parent) : RestingLineEdit(parent) {}

void EntryField::setFrameColor(const QColor& color) {
    _frameColor = color;
    update();
}

// A one-pixel square border around the background, as the theme's rule for the field draws it.
void EntryField::drawRestingFrame(QPainter& painter) const {
    if (!_frameColor.isValid() || !hasFrame()) {
        RestingLineEdit::drawRestingFrame(painter);
        return;
    }
    painter.fillRect(rect(), _frameColor);
    painter.fillRect(rect().adjusted(1, 1, -1, -1), palette().base());
}
