#pragma once

#include <functional>

#include <QPushButton>

// A button that shows a checked state (accent background) which its owner keeps: pressing asks
// the owner to change it by calling the change action with the opposite state. It is a checkable
// button that does not toggle itself, so that the theme's look for a checked button follows the
// state at the next paint, without restyling the button.
class CheckButton : public QPushButton {
    Q_OBJECT

public:
    explicit CheckButton(const QString& caption = {}, QWidget* parent = nullptr);

    void setChangeAction(std::function<void(bool)> action) { _change = std::move(action); }

protected:
    void nextCheckState() override {}

private:
    std::function<void(bool)> _change;
};
