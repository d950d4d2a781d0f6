/*
 * A pill-shaped switch whose click only reports the opposite state to the owner's callback. setOn
 * changes what is shown and repaints only when the state really changes.
 */
#include "widgets/switch_button.h"
#include "widgets/dark_style.h"

#include <QPainter>

namespace {}  // namespace

SwitchButton::SwitchButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("switchButton"));
    // Fixed at its 44 by 24 hint, like the round button fixed at its own size.
    setFixedSize(sizeHint());
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_onChanged) {
            _onChanged(!_on);
        }
    });
}

void SwitchButton::setOn(bool on) {
    if (on != _on) {
        _on = on;
        update();
    }
}

void SwitchButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF track = QRectF(rect()).adjusted(1, 3, -1, -3);
    painter.setPen(Qt::NoPen);
    painter.setBrush(
        DarkStyle::colour(_on ? DarkStyle::Colour::accent : DarkStyle::Colour::border));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const double knob = height() - 4;
    // The knob is 4 short of the height and 2 from an edge. At 24 high and 44 wide it is 20
    // across, with its left at 22 when on and at 2 when off.
    const double left = _on ? width() - knob - 2 : 2;
    painter.setBrush(DarkStyle::colour(DarkStyle::Colour::text));
    painter.drawEllipse(QRectF(left, 2, knob, knob));
}
