/*
 * A ClickButton marked with the "highlight" kind property for the style to pick up.
 */
#include "widgets/highlight_button.h"

HighlightButton::HighlightButton(const QString& caption, QWidget* parent)
    : ClickButton(caption, parent) {
    setProperty("kind", QStringLiteral("highlight"));
}
