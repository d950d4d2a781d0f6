/*
 * Marks itself for style sheets as the "label" kind and never takes the keyboard focus.
 */
#include "widgets/label_button.h"

LabelButton::LabelButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setProperty("kind", QStringLiteral("label"));
    setFocusPolicy(Qt::NoFocus);
}
