#pragma once

#include <QPixmap>
#include <QStyle>
#include <functional>

class QPainter;
class QRect;
class QStyleOption;

// A picture of one part of a widget as the style draws it (a button's bevel, a check box's
// indicator), kept and drawn again only when the part's size, the widget's state or its palette
// change, or when it is dropped (a new style sheet).
class KeptPicture {
public:
    // `draw` paints the part into a rectangle it is given; `margin` pixels around the part catch
    // what the style draws beyond it.
    using Draw = std::function<void(QPainter& painter, const QRect& part)>;

    // Paints the part that lies at `part` of the widget `option` describes (its state, palette and
    // pixel ratio), from the picture.
    void paint(QPainter& painter, const QRect& part, const QStyleOption& option, qreal ratio,
               const Draw& draw, int margin = 0);
    void drop() { _picture = QPixmap(); }

private:
    QPixmap _picture;
    QStyle::State _state;
    qint64 _palette = 0;
};
