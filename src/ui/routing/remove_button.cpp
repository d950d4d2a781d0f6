/*
 * Places the button in the card's top right corner when it is made, and again on each resize of
 * the card, which it watches through an event filter; the tooltip is set anew on a language
 * change.
 */
#include "ui/routing/remove_button.h"

#include <QEvent>

#include "ui/common/icons.h"
#include "widgets/dark_style.h"

RemoveButton::RemoveButton(QWidget* card) : QToolButton(card) {
    setObjectName(QStringLiteral("removeButton"));
    setIcon(Icons::close(DarkStyle::colour(DarkStyle::Colour::unitText)));
    setIconSize(QSize(10, 10));
    setFixedSize(14, 14);
    setFocusPolicy(Qt::NoFocus);
    setAutoRaise(true);
    setToolTip(tr("Remove"));
    card->installEventFilter(this);
    _place();
}

bool RemoveButton::eventFilter(QObject* watched, QEvent* event) {
    // Only resizes of the card itself move the button; the filter passes every event on to the
    // base class.
    if (watched == parent() && event->type() == QEvent::Resize) {
        _place();
    }
    return QToolButton::eventFilter(watched, event);
}

void RemoveButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(tr("Remove"));
    }
    QToolButton::changeEvent(event);
}

void RemoveButton::_place() {
    move(parentWidget()->width() - width(), 0);
    // Raised above the card's other children, so that the name under it cannot cover it.
    raise();
}
