/*
 * Makes a checkable button whose checked state only its owner changes, through the change action.
 */
#include "widgets/check_button.h"

CheckButton::CheckButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setProperty("kind", QStringLiteral("check"));
    setCheckable(true);
    connect(this, &QPushButton::clicked, this, [this] {
        if (_change) {
            // nextCheckState does nothing, so isChecked still holds the old state here and its
            // opposite is the state asked for.
            _change(!isChecked());
        }
    });
}
