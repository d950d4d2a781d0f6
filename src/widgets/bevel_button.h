#pragma once

#include <QPushButton>

#include "widgets/kept_picture.h"

// A push button painted as the style paints it, with the frame and background under its caption
// (the bevel) drawn once per size and state and kept: a rounded border costs the style more than
// all the rest of the button, and a button is painted again and again in the same state (every
// repaint of the window after a dialog, a tab or a new language). The caption and the focus frame
// are drawn each time.
class BevelButton : public QPushButton {
    Q_OBJECT

public:
    explicit BevelButton(const QString& caption = {}, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    KeptPicture _bevel;
};
