/*
 * A round on/off button that never flips itself. A click hands the opposite of the shown state to
 * the owner's callback, and only setOn changes what is shown. setOn also sets the caption text,
 * which paintEvent draws centred on the face, and changeEvent calls it again when the language
 * changes.
 */
#include "widgets/rounded_check_button.h"
#include "widgets/dark_style.h"

#include <QEvent>
#include <QPainter>

RoundedCheckButton::RoundedCheckButton(QWidget* parent) : QAbstractButton(parent) {
    setObjectName(QStringLiteral("roundedCheckButton"));
    setFixedSize(60, 60);
    setCursor(Qt::PointingHandCursor);
    // With no callback set, a click changes nothing, since the state is left for the owner to set.
    connect(this, &QAbstractButton::clicked, this, [this] {
        if (_onChanged) {
            _onChanged(!_on);
        }
    });
    // Sets the caption before the first paint, which draws text() rather than _on.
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
    // The 3-pixel inset keeps the shadow, 2 lower, inside the 60-pixel widget: the face spans 3 to
    // 57, the shadow 5 to 59.
    const QRectF face = QRectF(rect()).adjusted(3, 3, -3, -3);
    // A shadow below the face makes it look raised; it sinks while pressed.
    const QPointF lift = isDown() ? QPointF(0, 0) : QPointF(0, 2);
    painter.setPen(Qt::NoPen);
    painter.setBrush(DarkStyle::colour(DarkStyle::Colour::shade));
    painter.drawEllipse(face.translated(lift));
    painter.setBrush(DarkStyle::colour(_on ? DarkStyle::Colour::on : DarkStyle::Colour::unitText));
    painter.drawEllipse(face);
    auto shown = font();
    shown.setPixelSize(15);
    painter.setFont(shown);
    painter.setPen(DarkStyle::colour(DarkStyle::Colour::page));
    painter.drawText(face, Qt::AlignCenter, text());
}

void RoundedCheckButton::changeEvent(QEvent* event) {
    // The caption is a translated word, so setOn is run again with the same state to translate it
    // anew.
    if (event->type() == QEvent::LanguageChange) {
        setOn(_on);
    }
    QAbstractButton::changeEvent(event);
}
