#include "widgets/indicator_check_box.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "support/picture_difference.h"
#include "ui/shell/theme.h"

namespace {

// The kept indicator looks like the style's own check box in every state it is painted in, its
// rounded corners reaching beyond the indicator included.
TEST(IndicatorCheckBoxTest, LooksLikeTheStylesCheckBox) {
    Theme::apply(*qApp);
    QWidget window;
    window.resize(300, 60);
    auto* kept = new IndicatorCheckBox(&window);
    auto* plain = new QCheckBox(&window);
    for (auto* box : {static_cast<QCheckBox*>(kept), plain}) {
        box->setText(QStringLiteral("Standby"));
        box->resize(120, 24);
    }
    plain->move(150, 0);
    window.show();
    QApplication::processEvents();
    const auto shown = [&window](const QWidget* box) {
        return window.grab(box->geometry().adjusted(-2, -2, 2, 2)).toImage();
    };
    throughEveryState(*kept, *plain, [&](bool checked, bool enabled) {
        EXPECT_LE(largestChannelDifference(shown(kept), shown(plain)), 2) << checked << enabled;
    });
}

}  // namespace
