#include "widgets/bevel_button.h"

#include <gtest/gtest.h>

#include <QApplication>

#include "support/picture_difference.h"
#include "ui/shell/theme.h"

namespace {

// The kept bevel looks like the style's own push button in every state it is painted in (the
// rounded edges may round one or two levels apart), and a new style sheet is drawn at once.
TEST(BevelButtonTest, LooksLikeTheStylesButtonAndFollowsANewStyle) {
    Theme::apply(*qApp);
    QWidget window;
    window.resize(300, 100);
    auto* kept = new BevelButton(QStringLiteral("Import"), &window);
    auto* plain = new QPushButton(QStringLiteral("Import"), &window);
    for (auto* button : {static_cast<QPushButton*>(kept), plain}) {
        button->setProperty("kind", QStringLiteral("check"));
        button->setCheckable(true);
        button->resize(90, 32);
    }
    plain->move(120, 0);
    window.show();
    QApplication::processEvents();
    const auto shown = [&window](const QWidget* button) {
        return window.grab(button->geometry()).toImage();
    };
    throughEveryState(*kept, *plain, [&](bool checked, bool enabled) {
        EXPECT_LE(largestChannelDifference(shown(kept), shown(plain)), 2) << checked << enabled;
    });

    const auto border = shown(kept).pixelColor(kept->width() / 2, 0);
    kept->setStyleSheet(QStringLiteral("QPushButton { border-color: #ff0000; }"));
    plain->setStyleSheet(QStringLiteral("QPushButton { border-color: #ff0000; }"));
    EXPECT_NE(shown(kept).pixelColor(kept->width() / 2, 0), border);
    EXPECT_LE(largestChannelDifference(shown(kept), shown(plain)), 2);
}

}  // namespace
