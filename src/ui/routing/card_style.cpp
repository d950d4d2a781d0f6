#include "ui/routing/card_style.h"

#include <QColor>
#include <QPainter>
#include <QRect>

#include "widgets/dark_style.h"

namespace {

constexpr qreal radius = 4;

QColor colourOf(CardStyle::Look look) {
    switch (look) {
        case CardStyle::Look::dimmed:
            return DarkStyle::colour(DarkStyle::Colour::faint);
        case CardStyle::Look::disabled:
            return DarkStyle::colour(DarkStyle::Colour::bar);
        default:
            return DarkStyle::colour(DarkStyle::Colour::soft);
    }
}

}  // namespace

// Every card is the same size: each look is one picture that all cards share, rather than each
// card filling its rounded outline at every paint.
void CardStyle::paintBackground(QPainter& painter, const QRect& rect, Look look) {
    DarkStyle::paintRounded(&painter, rect, radius, colourOf(look), {});
}
