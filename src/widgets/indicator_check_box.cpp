#include "widgets/indicator_check_box.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "widgets/style_caption.h"

namespace {

// The style's rounded corners reach a pixel beyond the indicator's rectangle.
constexpr int margin = 2;

}  // namespace

IndicatorCheckBox::IndicatorCheckBox(QWidget* parent) : QCheckBox(parent) {}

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
    StyleCaption::paint(painter, option, *this, StyleCaption::checkBox);
}

// A new style sheet may draw another indicator in the same state.
void IndicatorCheckBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        _indicator.drop();
    }
    QCheckBox::changeEvent(event);
}
