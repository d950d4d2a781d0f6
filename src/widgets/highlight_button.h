#pragma once

#include "widgets/click_button.h"

// A ClickButton whose caption stays white even while disabled, for actions that must stand out.
class HighlightButton : public ClickButton {
    Q_OBJECT

public:
    explicit HighlightButton(const QString& caption = {}, QWidget* parent = nullptr);
};
