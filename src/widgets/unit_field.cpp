/*
 * Draws a unit after the number inside a line edit. setUnit reserves a right text margin as wide
 * as the unit in the smaller suffix font, plus a gap, so typed text stops short of it. paintEvent
 * then draws the unit right-aligned in that margin, after the normal painting.
 */
#include "widgets/unit_field.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

#include "widgets/dark_style.h"

namespace {

// Between the unit and the field's right edge; the narrowest boxes hold "-20.00 dB".
constexpr int unitGap = 2;

}  // namespace

void UnitField::setUnit(const QString& unit) {
    _unit = unit;
    const auto width =
        static_cast<int>(std::ceil(QFontMetricsF(_unitFont()).horizontalAdvance(unit)));
    // The width is rounded up, so the text never runs under the unit. An empty unit reserves
    // nothing.
    setTextMargins(0, 0, unit.isEmpty() ? 0 : width + unitGap, 0);
    update();
}

QFont UnitField::_unitFont() const {
    auto unitFont = font();
    unitFont.setPixelSize(DarkStyle::suffixTextSize);
    return unitFont;
}

void UnitField::paintEvent(QPaintEvent* event) {
    // The base painting goes first; the unit is drawn over the finished frame and text.
    QLineEdit::paintEvent(event);
    if (_unit.isEmpty()) {
        return;
    }
    QPainter painter(this);
    painter.setFont(_unitFont());
    painter.setPen(DarkStyle::colour(DarkStyle::Colour::unitText));
    style()->drawItemText(&painter, rect().adjusted(0, 0, -unitGap, 0),
                          Qt::AlignRight | Qt::AlignVCenter, palette(), isEnabled(), _unit);
}
