#pragma once

#include <QProgressBar>

// The microphone's level while it is heard: the loudest sample of each block, in dB below full
// scale down to -60.
class InputLevelBar : public QProgressBar {
    Q_OBJECT

public:
    // A sample this close to full scale has clipped.
    static constexpr double clipping = 0.99;

    explicit InputLevelBar(QWidget* parent = nullptr);

    // Shows `peak` (1 at full scale); whether it clipped.
    bool showPeak(double peak);
    // Nothing heard.
    void rest();
};
