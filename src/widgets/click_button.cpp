/*
 * Makes an outlined button that runs its action when clicked and is disabled whenever it has none.
 */
#include "widgets/click_button.h"

ClickButton::ClickButton(const QString& caption, QWidget* parent) : QPushButton(caption, parent) {
    setProperty("kind", QStringLiteral("click"));
    // Disabled from the start, since no action is set yet.
    setEnabled(false);
    connect(this, &QPushButton::clicked, this, [this] {
        if (_action) {
            _action();
        }
    });
}

void ClickButton::setAction(std::function<void()> action) {
    _action = std::move(action);
    // An empty function disables the button, so clicking can never reach a missing action.
    setEnabled(static_cast<bool>(_action));
}
