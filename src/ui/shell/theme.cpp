#include "ui/shell/theme.h"

#include <QApplication>

#include "widgets/dark_style.h"

void Theme::apply(QApplication& application) {
    // The application takes the style and its palette.
    auto* style = new DarkStyle;
    application.setStyle(style);
    application.setPalette(style->standardPalette());
}
