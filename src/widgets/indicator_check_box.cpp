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
    auto indicator = option;
    indicator.rect = style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, this);
    const qreal ratio = devicePixelRatioF();
    const auto size = (indicator.rect.size() + QSize(2 * margin, 2 * margin)) * ratio;
    if (_indicator.size() != size || _indicator.devicePixelRatio() != ratio ||
        _state != option.state || _palette != option.palette.cacheKey()) {
        _indicator = QPixmap(size);
        _indicator.setDevicePixelRatio(ratio);
        _indicator.fill(Qt::transparent);
        QPainter box(&_indicator);
        auto atOrigin = indicator;
        atOrigin.rect.moveTopLeft({margin, margin});
        style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &atOrigin, &box, this);
        _state = option.state;
        _palette = option.palette.cacheKey();
    }
    QPainter painter(this);
    painter.drawPixmap(indicator.rect.topLeft() - QPoint(margin, margin), _indicator);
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
        _indicator = QPixmap();
    }
    QCheckBox::changeEvent(event);
}
