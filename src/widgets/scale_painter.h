#pragma once

#include <QStringList>

class QPainter;

// The scale behind a RichSlider: a tick per unit from min to max, longer every major interval,
// and the labels spread evenly above them.
class ScalePainter {
public:
    ScalePainter(double min, double max, int majorInterval, QStringList labels);

    void paint(QPainter& painter, double width, double height) const;

private:
    double _min;
    double _max;
    int _major;
    QStringList _labels;
};
