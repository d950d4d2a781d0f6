#include "widgets/bevel_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <algorithm>
#include <cstdlib>

#include "ui/shell/theme.h"

namespace {

// The largest difference of one colour channel between two pictures of the same size.
int difference(const QImage& a, const QImage& b) {
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const auto p = a.pixel(x, y), q = b.pixel(x, y);
            worst = std::max({worst, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                              std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return worst;
}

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
    for (const bool checked : {false, true, false}) {
        for (const bool enabled : {true, false, true}) {
            kept->setChecked(checked);
            plain->setChecked(checked);
            kept->setEnabled(enabled);
            plain->setEnabled(enabled);
            EXPECT_LE(difference(shown(kept), shown(plain)), 2) << checked << enabled;
        }
    }

    const auto border = shown(kept).pixelColor(kept->width() / 2, 0);
    kept->setStyleSheet(QStringLiteral("QPushButton { border-color: #ff0000; }"));
    plain->setStyleSheet(QStringLiteral("QPushButton { border-color: #ff0000; }"));
    EXPECT_NE(shown(kept).pixelColor(kept->width() / 2, 0), border);
    EXPECT_LE(difference(shown(kept), shown(plain)), 2);
}

}  // namespace
