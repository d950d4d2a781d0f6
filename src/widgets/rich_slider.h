#pragma once

#include <functional>

#include <QPixmap>
#include <QWidget>

#include "widgets/scale_painter.h"

class LevelTuningDigitBox;
class QLabel;
class QSlider;
class QToolButton;

// A slider with a scale above its groove (ticks, longer every major interval, and the labels over
// them, in a band of their own so that nothing is cut off), minus and plus buttons, a label and
// the value below, in a box that takes a typed value as every entry box does (the label names it
// in the message that a typed value was held at a limit).
class RichSlider : public QWidget {
    Q_OBJECT

public:
    RichSlider(double min, double max, int majorInterval, QStringList scaleLabels,
               QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setValue(double value);
    double value() const { return _value; }
    void setOnChanged(std::function<void(double)> onChanged) { _onChanged = std::move(onChanged); }
    QSlider* slider() const { return _slider; }
    QToolButton* minusButton() const { return _minus; }
    QToolButton* plusButton() const { return _plus; }
    LevelTuningDigitBox* valueBox() const { return _number; }

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void _report(double value);

    double _min;
    double _max;
    double _value;
    ScalePainter _scale;
    QToolButton* _minus;
    QSlider* _slider;
    QToolButton* _plus;
    QLabel* _label;
    LevelTuningDigitBox* _number;
    std::function<void(double)> _onChanged;
    // The scale as last drawn, with where it was drawn for: its ticks stroked one by one were a
    // sixth of showing the Atmos page (1.9 of 11.6 million instructions for its six scales).
    QPixmap _scalePicture;
    QPointF _scaleOffset;
};
