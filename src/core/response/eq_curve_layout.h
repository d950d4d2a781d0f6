#pragma once

#include <cstddef>
#include <vector>

// Where things lie on the EQ curve drawn in a W x H area: a logarithmic frequency axis from
// 20 Hz (x = 25) to 20 kHz (x = W - 20, or W - 48 when a phase axis takes the right-hand side),
// a gain axis from +10 dB (y = 30) to -30 dB (y = H - 25) and beside it the phase from 180 to
// -180 degrees, and the numbered marker of every band where the last paint placed it. The hit
// tests of hovering and dragging use those places.
class EqCurveLayout {
public:
    struct Point {
        double x;
        double y;
    };
    struct Marker {
        int band;
        Point centre;
        double gain;
        int frequency;
        double q;
    };

    static constexpr double topDb = 10;
    static constexpr double bottomDb = -30;
    static constexpr double pickRadius = 6;
    static constexpr double phaseAxisWidth = 48;

    void resize(double width, double height);
    double width() const { return _width; }
    double height() const { return _height; }
    bool hasSize() const { return _width > 0 && _height > 0; }
    // Makes room on the right for the labels of a phase axis, or gives it back.
    void setPhaseAxis(bool shown) { _phaseAxis = shown; }
    bool phaseAxis() const { return _phaseAxis; }
    // Where 20 kHz lies.
    double right() const { return _width - (_phaseAxis ? phaseAxisWidth : 20); }

    double x(double frequency) const;
    // x of point `point` of the response grid (EqResponse::FREQS), whose logarithms are taken
    // once: a curve is drawn on every movement of a drag.
    double gridX(std::size_t point) const;
    double y(double gain) const;
    double phaseY(double degrees) const;
    // The frequency and gain at a point of the area (the inverse of x and y).
    double frequencyAt(double x) const;
    double gainAt(double y) const;

    // Places a marker for every band of `channel` at its frequency and gain (the gain not
    // limited), in ascending order of frequency.
    void placeMarkers(int channel);
    const std::vector<Marker>& markers() const { return _markers; }
    // The band of the first marker, in that order, whose centre lies within 6 px of `at`; -1
    // when there is none.
    int bandAt(Point at) const;

private:
    double _width = 0;
    double _height = 0;
    bool _phaseAxis = false;
    std::vector<Marker> _markers;
};
