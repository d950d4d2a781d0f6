#pragma once

#include <functional>

#include <QPushButton>

// A button that shows a checked state (accent background) which its owner keeps: pressing asks
// the owner to change it by calling the change action with the opposite state.
class CheckButton : public QPushButton {
    Q_OBJECT

public:
    explicit CheckButton(const QString& caption = {}, QWidget* parent = nullptr);

    void setChecked(bool checked);
    bool isChecked() const { return _checked; }
    void setChangeAction(std::function<void(bool)> action) { _change = std::move(action); }

private:
    bool _checked = false;
    std::function<void(bool)> _change;
};
