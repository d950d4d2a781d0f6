#pragma once

#include <QSize>

class QPainter;
class QRect;

// What the cards of the routing views share: their size and their three looks (enabled, dimmed
// on an output the processor leaves out, dark when they cannot be used). A card paints its look
// itself, in the theme's colours: when the processor's settings arrive every input card changes
// its look, by a repaint alone.
class CardStyle {
public:
    enum class Look { enabled, dimmed, disabled };

    static constexpr QSize cardSize{72, 50};
    // The width and the largest pixel size of the input's name on a card.
    static constexpr int nameWidth = cardSize.width() - 16;
    static constexpr int nameSize = 13;

    CardStyle() = delete;

    // The card's rounded background in `look`, filling `rect`.
    static void paintBackground(QPainter& painter, const QRect& rect, Look look);
};
