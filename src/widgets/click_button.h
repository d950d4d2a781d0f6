#pragma once

#include <functional>

#include <QPushButton>

// An outlined button that runs its action when pressed; without an action it is disabled and
// drawn dimmer with a grey caption.
class ClickButton : public QPushButton {
    Q_OBJECT

public:
    explicit ClickButton(const QString& caption = {}, QWidget* parent = nullptr);

    void setAction(std::function<void()> action);

private:
    std::function<void()> _action;
};
