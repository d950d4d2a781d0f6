#pragma once

#include <QProgressBar>

// The microphone's level while it is heard: the loudest sample of each block, in dB below full
// scale down to -60; what it says of the level.
class InputLevelBar : public QProgressBar {
    Q_OBJECT

public:
    // A sample this close to full scale has clipped.
    static constexpr double clipping = 0.99;
    // Test noise whose loudest samples stay under this (-50 dB) is heard too quietly to measure.
    static constexpr double quiet = 0.00316;
    enum class Verdict { fine, clipped, quiet };

    explicit InputLevelBar(QWidget* parent = nullptr);

    // Shows `peak` (1 at full scale).
    Verdict showPeak(double peak);
    // Nothing heard.
    void rest();
};
