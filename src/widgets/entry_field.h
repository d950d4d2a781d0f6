#pragma once

#include <QColor>

#include "widgets/resting_line_edit.h"

// The number field of an entry box. At rest it fills its square frame and background itself
// rather than through the style sheet, in the frame colour the theme gives it
// ("qproperty-frameColor"); without that colour the style draws the frame.
class EntryField : public RestingLineEdit {
    Q_OBJECT
    Q_PROPERTY(QColor frameColor READ frameColor WRITE setFrameColor)

public:
    explicit EntryField(QWidget* parent = nullptr);

    QColor frameColor() const { return _frameColor; }
    void setFrameColor(const QColor& color);

protected:
    void drawRestingFrame(QPainter& painter) const override;

private:
    QColor _frameColor;
};
