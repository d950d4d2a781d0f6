#include "widgets/rounded_check_button.h"

#include <QEvent>
#include <QPainter>

RoundedCheckButton::RoundedCheckButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("roundedCheckButton"));
    setFixedSize(60, 60);
    setCursor(Qt::PointingHandCursor);
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_onChanged) {
            _onChanged(!_on);
        }
    });
    setOn(false);
}

void RoundedCheckButton::setOn(bool on) {
    _on = on;
    setText(on ? tr("On") : tr("Off"));
    update();
}

void RoundedCheckButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF face = QRectF(rect()).adjusted(3, 3, -3, -3);
    // A shadow below the face makes it look raised; it sinks while pressed.
    const QPointF lift = isDown() ? QPointF(0, 0) : QPointF(0, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, 110));
    painter.drawEllipse(face.translated(lift));
    painter.setBrush(_on ? QColor(0x4c, 0xaf, 0x50) : QColor(0x9e, 0x9e, 0x9e));
    painter.drawEllipse(face);
    auto shown = font();
    shown.setPixelSize(15);
    painter.setFont(shown);
    painter.setPen(Qt::black);
    painter.drawText(face, Qt::AlignCenter, text());
}

void RoundedCheckButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setOn(_on);
    }
    QAbstractButton::changeEvent(event);
}
