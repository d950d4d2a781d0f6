#include "widgets/switch_button.h"

#include <QPainter>

namespace {

const QColor accent(0x02, 0x9d, 0xe0);

}  // namespace

SwitchButton::SwitchButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("switchButton"));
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
    painter.setBrush(_on ? accent : QColor(0x5b, 0x5f, 0x66));
    painter.drawRoundedRect(track, track.height() / 2, track.height() / 2);
    const double knob = height() - 4;
    const double left = _on ? width() - knob - 2 : 2;
    painter.setBrush(Qt::white);
    painter.drawEllipse(QRectF(left, 2, knob, knob));
}
