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
    const qreal ratio = devicePixelRatioF();
    const auto size = option.rect.size() * ratio;
    if (_bevel.size() != size || _bevel.devicePixelRatio() != ratio || _state != option.state ||
        _palette != option.palette.cacheKey()) {
        _bevel = QPixmap(size);
        _bevel.setDevicePixelRatio(ratio);
        _bevel.fill(Qt::transparent);
        QPainter bevel(&_bevel);
        style()->drawControl(QStyle::CE_PushButtonBevel, &option, &bevel, this);
        _state = option.state;
        _palette = option.palette.cacheKey();
    }
    QPainter painter(this);
    painter.drawPixmap(0, 0, _bevel);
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
        _bevel = QPixmap();
    }
    QPushButton::changeEvent(event);
}
