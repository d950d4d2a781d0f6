/*
 * Converts a linear peak to dB below full scale, shows it on a -60..0 bar, and rates it against
 * the clipping and quiet limits.
 */
#include "ui/eq/input_level_bar.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int quietest = -60;  // dB

}  // namespace

InputLevelBar::InputLevelBar(QWidget* parent) : QProgressBar(parent) {
    setRange(quietest, 0);
    setTextVisible(false);
    rest();
}

InputLevelBar::Verdict InputLevelBar::showPeak(double peak) {
    // Worked example: a peak of 0.5 gives 20·log10(0.5) ≈ -6.02, shown as -6; a peak of 0 or less
    // shows -60.
    const double db = peak > 0 ? 20 * std::log10(peak) : quietest;
    setValue(static_cast<int>(std::lround(std::clamp<double>(db, quietest, 0))));
    if (peak >= clipping) {
        return Verdict::clipped;
    }
    return peak < quiet ? Verdict::quiet : Verdict::fine;
}

void InputLevelBar::rest() {
    setValue(quietest);
}
