/*
 * Maps frequency, gain and phase to pixels of the curve area and back, and keeps the marker places
 * that painting sets and hit tests read. x and frequencyAt are inverses of each other, as are y
 * and gainAt. All of them read the last resize and phase-axis setting, and markers keep the
 * centres they were given until placeMarkers runs again.
 */
#include "core/response/eq_curve_layout.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/models/equalizer.h"
#include "core/response/eq_response.h"
#include "core/response/filters.h"
#include "core/store/mode_model.h"

namespace {

constexpr double lowestFrequency = 20;
constexpr double highestFrequency = 20000;

// Three decades.
double decades() {
    static const double count = filters::log10(highestFrequency) - filters::log10(lowestFrequency);
    return count;
}

// log10 of each grid frequency over 20 Hz.
const std::array<double, EqResponse::gridSize>& gridDecades() {
    static const auto decadesOfGrid = [] {
        std::array<double, EqResponse::gridSize> values{};
        for (std::size_t i = 0; i < values.size(); ++i) {
            values[i] =
                filters::log10(EqResponse::FREQS()[i].real()) - filters::log10(lowestFrequency);
        }
        return values;
    }();
    return decadesOfGrid;
}

}  // namespace

void EqCurveLayout::resize(double width, double height) {
    _width = width;
    _height = height;
}

// Example: a width of 400 without a phase axis puts 20 kHz at 380. 200 Hz is one decade above 20
// Hz, so x = 25 + 355 / 3 ≈ 143.3.
double EqCurveLayout::x(double frequency) const {
    return 25 + (right() - 25) / decades() *
                    (filters::log10(frequency) - filters::log10(lowestFrequency));
}

double EqCurveLayout::gridX(std::size_t point) const {
    // .at throws std::out_of_range for a point beyond the grid.
    return 25 + (right() - 25) / decades() * gridDecades().at(point);
}

double EqCurveLayout::y(double gain) const {
    // Example: a height of 255 leaves 200 px for 40 dB, 5 px per dB, so 0 dB lies at 80 and -30 dB
    // at 230.
    return 30 + (_height - 55) / (topDb - bottomDb) * (topDb - gain);
}

double EqCurveLayout::phaseY(double degrees) const {
    // 360 degrees share the same span as the gain axis: 180 lies at 30 and -180 at H - 25.
    return 30 + (_height - 55) / 360 * (180 - degrees);
}

double EqCurveLayout::frequencyAt(double at) const {
    return std::pow(10.0, filters::log10(lowestFrequency) + (at - 25) / (right() - 25) * decades());
}

double EqCurveLayout::gainAt(double at) const {
    return topDb - (at - 30) / (_height - 55) * (topDb - bottomDb);
}

void EqCurveLayout::placeMarkers(int channel) {
    const auto& equalizer = Equalizer::instance();
    _markers.clear();
    _markers.reserve(bandCount);
    for (int band = 0; band < bandCount; ++band) {
        const double gain = equalizer.gain(channel, band);
        const int frequency = equalizer.frequency(channel, band);
        _markers.push_back(
            {band, {x(frequency), y(gain)}, gain, frequency, equalizer.qValue(channel, band)});
    }
    // The sort is stable, so bands of equal frequency stay in band order, and bandAt returns the
    // lower-numbered band when their markers overlap.
    std::stable_sort(_markers.begin(), _markers.end(),
                     [](const Marker& a, const Marker& b) { return a.frequency < b.frequency; });
}

int EqCurveLayout::bandAt(Point at) const {
    for (const auto& marker : _markers) {
        const double dx = marker.centre.x - at.x;
        const double dy = marker.centre.y - at.y;
        if (dx * dx + dy * dy <= pickRadius * pickRadius) {
            return marker.band;
        }
    }
    return -1;
}
