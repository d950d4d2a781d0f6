#pragma once

#include <QSize>

class QWidget;

// What the cards of the routing views share: their size and their three looks (enabled, dimmed
// on an output the processor leaves out, dark when they cannot be used).
class CardStyle {
public:
    enum class Look { enabled, dimmed, disabled };

    static constexpr QSize cardSize{72, 50};

    CardStyle() = delete;

    static void setLook(QWidget* card, Look look);
};
