#pragma once

#include <vector>

// Where the names at the right end of the EQ curves go: each as near the end of its curve as it
// can be without covering another, in the order the curves end in, within the drawing area.
// Positions are the labels' vertical centres.
class EqCurveLabels {
public:
    // Labels of `height` wanted at `wanted`, at least `height` apart and within `top` to
    // `bottom` as far as the area holds them; labels in each other's way move up, unless the top
    // is in the way. In the order given.
    static std::vector<double> spread(const std::vector<double>& wanted, double height, double top,
                                      double bottom);
    // The place nearest `wanted`, within `top` to `bottom`, for one more label of `height` that
    // covers none of the labels at `taken`: above `wanted` when there is room there, below it
    // otherwise; `wanted` itself when there is none.
    static double fit(double wanted, double height, const std::vector<double>& taken, double top,
                      double bottom);
};
