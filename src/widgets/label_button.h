#pragma once

#include <QPushButton>

// Looks like a usable button but does nothing: a read-only line in the style of the buttons
// around it.
class LabelButton : public QPushButton {
    Q_OBJECT

public:
    explicit LabelButton(const QString& caption = {}, QWidget* parent = nullptr);
};
