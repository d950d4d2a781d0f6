#include "widgets/indicator_check_box.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

namespace {

// The style's rounded corners reach a pixel beyond the indicator's rectangle.
constexpr int margin = 2;

}  // namespace

IndicatorCheckBox::IndicatorCheckBox(QWidget* parent) : QCheckBox(parent) {}

// What the style's own check box draws: the indicator, the caption in the contents and the focus
// frame.
void IndicatorCheckBox::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    _indicator.paint(
        painter, style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this), option,
        devicePixelRatioF(),
        [this, &option](QPainter& picture, const QRect& part) {
            auto indicator = option;
            indicator.rect = part;
            style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &indicator, &picture, this);
        },
        margin);
    auto caption = option;
    caption.rect = style()->subElementRect(QStyle::SE_CheckBoxContents, &option, this);
    style()->drawControl(QStyle::CE_CheckBoxLabel, &caption, &painter, this);
    if (option.state & QStyle::State_HasFocus) {
        QStyleOptionFocusRect focus;
        focus.QStyleOption::operator=(option);
        focus.rect = style()->subElementRect(QStyle::SE_CheckBoxFocusRect, &option, this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
}

// A new style sheet may draw another indicator in the same state.
void IndicatorCheckBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        _indicator.drop();
    }
    QCheckBox::changeEvent(event);
}
