#include "ui/routing/phase_box.h"

#include <QPainter>

PhaseBox::PhaseBox(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("phaseBox"));
}

void PhaseBox::showPhase(bool inverted, bool usable) {
    if (inverted == _inverted && usable == _usable) {
        return;
    }
    _inverted = inverted;
    _usable = usable;
    update();
}

void PhaseBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    const QColor colour = !_usable    ? QColor(0x7a, 0x7a, 0x7a)
                          : _inverted ? QColor(0xff, 0x52, 0x52)
                                      : QColor(Qt::white);
    painter.setPen(colour);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
