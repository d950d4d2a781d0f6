#pragma once

#include <QStyle>

class QPainter;
class QStyleOptionButton;
class QWidget;

// What the style's own push button or check box draws after its bevel or indicator: the caption
// in the contents, and the focus frame while it has the focus. The elements name which of the
// two it is.
class StyleCaption {
public:
    struct Elements {
        QStyle::SubElement contents;
        QStyle::ControlElement caption;
        QStyle::SubElement focusFrame;
    };
    static constexpr Elements pushButton{QStyle::SE_PushButtonContents, QStyle::CE_PushButtonLabel,
                                         QStyle::SE_PushButtonFocusRect};
    static constexpr Elements checkBox{QStyle::SE_CheckBoxContents, QStyle::CE_CheckBoxLabel,
                                       QStyle::SE_CheckBoxFocusRect};

    StyleCaption() = delete;

    static void paint(QPainter& painter, const QStyleOptionButton& option, const QWidget& widget,
                      const Elements& elements);
};
