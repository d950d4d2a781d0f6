#pragma once

#include <QAbstractButton>
#include <QImage>
#include <algorithm>
#include <cstdlib>
#include <functional>

// The largest difference of one colour channel between two pictures of the same size: a kept
// picture composed over the page may round an antialiased edge a level or two apart from the
// style's own drawing.
inline int largestChannelDifference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const auto p = a.pixel(x, y);
            const auto q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

// Takes two buttons together through every mix of checked and enabled, there and back, and
// compares them after each step.
inline void throughEveryState(QAbstractButton& a, QAbstractButton& b,
                              const std::function<void(bool checked, bool enabled)>& compare) {
    for (const bool checked : {false, true, false}) {
        for (const bool enabled : {true, false, true}) {
            for (auto* button : {&a, &b}) {
                button->setChecked(checked);
                button->setEnabled(enabled);
            }
            compare(checked, enabled);
        }
    }
}
