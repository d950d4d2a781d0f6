#include "widgets/check_button.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <optional>

#include "ui/shell/theme.h"

namespace {

// The owner keeps the state: a press or Space only asks for the opposite one, and the button
// shows the accent background exactly while its owner says it is checked.
TEST(CheckButtonTest, ThePressAsksTheOwnerWhoKeepsTheState) {
    Theme::apply(*qApp);
    QWidget window;
    auto* button = new CheckButton(QStringLiteral("Gate"), &window);
    button->resize(80, 30);
    window.show();
    std::optional<bool> asked;
    button->setChangeAction([&asked](bool checked) { asked = checked; });
    const auto inside = [button] {
        return button->grab().toImage().pixelColor(4, button->height() / 2);
    };
    const auto unchecked = inside();

    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(asked, true);
    EXPECT_FALSE(button->isChecked());

    button->setChecked(true);
    EXPECT_EQ(inside(), QColor(0x02, 0x9d, 0xe0));
    asked.reset();
    button->setFocus();
    QTest::keyClick(button, Qt::Key_Space);
    EXPECT_EQ(asked, false);
    EXPECT_TRUE(button->isChecked());

    button->setChecked(false);
    EXPECT_EQ(inside(), unchecked);
}

}  // namespace
