#pragma once

#include <functional>

#include "widgets/bevel_button.h"

// An outlined button that runs its action when pressed; without an action it is disabled and
// drawn dimmer with a grey caption.
class ClickButton : public BevelButton {
    Q_OBJECT

public:
    explicit ClickButton(const QString& caption = {}, QWidget* parent = nullptr);

    void setAction(std::function<void()> action);

private:
    std::function<void()> _action;
};
