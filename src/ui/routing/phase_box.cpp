/*
 * Keeps the two flags that showPhase receives and paints from them: paintEvent fills the field
 * colour and draws the button's own text in one of three colours.
 */
#include "ui/routing/phase_box.h"
#include "widgets/dark_style.h"

#include <QPainter>

PhaseBox::PhaseBox(QWidget* parent) : QPushButton(parent) {
    setObjectName(QStringLiteral("phaseBox"));
}

void PhaseBox::showPhase(bool inverted, bool usable) {
    // A call with the state already shown asks for no repaint.
    if (inverted == _inverted && usable == _usable) {
        return;
    }
    _inverted = inverted;
    _usable = usable;
    update();
}

void PhaseBox::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    painter.fillRect(rect(), DarkStyle::colour(DarkStyle::Colour::field));
    // Unusable comes first, so an inverted input that cannot be used is grey, not red.
    const QColor colour = DarkStyle::colour(!_usable    ? DarkStyle::Colour::dimText
                                            : _inverted ? DarkStyle::Colour::difference
                                                        : DarkStyle::Colour::text);
    painter.setPen(colour);
    painter.drawText(rect(), Qt::AlignCenter | Qt::TextShowMnemonic, text());
}
