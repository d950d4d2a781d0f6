#include "widgets/bevel_button.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

BevelButton::BevelButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

// What the style's own push button does after its bevel: the caption in the contents and the
// focus frame.
void BevelButton::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    _bevel.paint(painter, option.rect, option, devicePixelRatioF(),
                 [this, &option](QPainter& picture, const QRect& part) {
                     auto bevel = option;
                     bevel.rect = part;
                     style()->drawControl(QStyle::CE_PushButtonBevel, &bevel, &picture, this);
                 });
    QStyleOptionButton caption = option;
    caption.rect = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
    style()->drawControl(QStyle::CE_PushButtonLabel, &caption, &painter, this);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// A new style sheet may draw another bevel in the same state.
void BevelButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        _bevel.drop();
    }
    QPushButton::changeEvent(event);
}
