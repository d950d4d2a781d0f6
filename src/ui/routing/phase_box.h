#pragma once

#include <QPushButton>

// The polarity box of an input card: "0°" or "180°" on black, white while the input can be used,
// red when it is inverted, grey when it cannot be used. It paints its colours itself, so that a
// change of state is one repaint and not a restyle of the button.
class PhaseBox : public QPushButton {
    Q_OBJECT

public:
    explicit PhaseBox(QWidget* parent = nullptr);

    void showPhase(bool inverted, bool usable);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool _inverted = false;
    bool _usable = false;
};
