#pragma once

#include <QCheckBox>

#include "widgets/kept_picture.h"

// A check box painted as the style paints it, with its indicator (the rounded box, and the tick)
// drawn once per state and kept: the style strokes the rounded box arc by arc, which cost more
// than the rest of the check box, and a check box is painted again and again in the same state.
// The caption and the focus frame are drawn each time.
class IndicatorCheckBox : public QCheckBox {
    Q_OBJECT

public:
    explicit IndicatorCheckBox(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    KeptPicture _indicator;
};
