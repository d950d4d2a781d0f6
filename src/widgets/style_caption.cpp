/*
 * Draws a button's caption and focus frame through the widget's own style, for callers that draw
 * the bevel or indicator themselves.
 */
#include "widgets/style_caption.h"

#include <QStyleOptionButton>
#include <QWidget>

void StyleCaption::paint(QPainter& painter, const QStyleOptionButton& option, const QWidget& widget,
                         const Elements& elements) {
    auto* style = widget.style();
    auto caption = option;
    // Only the copy's rect is narrowed to the contents. The focus frame below is still measured
    // from the caller's full option.
    caption.rect = style->subElementRect(elements.contents, &option, &widget);
    style->drawControl(elements.caption, &caption, &painter, &widget);
    if (!(option.state & QStyle::State_HasFocus)) {
        return;
    }
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = style->subElementRect(elements.focusFrame, &option, &widget);
    style->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, &widget);
}
