/*
 * Paints a push button from three layers: the style's bevel, which is drawn into a picture kept by
 * `_bevel` and reused while size and state stay the same; the caption, drawn fresh through
 * StyleCaption at each paint; and the kept picture dropped whenever the style changes.
 */
#include "widgets/bevel_button.h"

#include <QEvent>
#include <QPainter>
#include <QStyleOptionButton>

#include "widgets/style_caption.h"

BevelButton::BevelButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {}

void BevelButton::paintEvent(QPaintEvent* /*event*/) {
    QStyleOptionButton option;
    initStyleOption(&option);
    QPainter painter(this);
    // The callback runs only when the kept picture must be drawn again; it draws the bevel alone
    // into `part` of the picture, using a copy of the option so that the caption's option keeps
    // the button's own rectangle.
    _bevel.paint(painter, option.rect, option, devicePixelRatioF(),
                 [this, &option](QPainter& picture, const QRect& part) {
                     auto bevel = option;
                     bevel.rect = part;
                     style()->drawControl(QStyle::CE_PushButtonBevel, &bevel, &picture, this);
                 });
    // The caption goes on top of the bevel after it, so it is never part of the kept picture and
    // follows text and focus changes at once.
    StyleCaption::paint(painter, option, *this, StyleCaption::pushButton);
}

// A new style sheet may draw another bevel in the same state.
void BevelButton::changeEvent(QEvent* event) {
    if (event->type() == QEvent::StyleChange) {
        // The picture is dropped before the base class reacts, so the next paint draws the bevel
        // again under the new style.
        _bevel.drop();
    }
    QPushButton::changeEvent(event);
}
