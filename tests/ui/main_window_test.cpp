#include "ui/shell/main_window.h"

#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QTest>
#include <QToolButton>

#include "support/ui_fixture.h"
#include "ui/shell/title_bar.h"

namespace {

using MainWindowTest = UiTest;

TEST_F(MainWindowTest, OpensFramelessTitledAndMaximisedWithTheMinimumSize) {
    MainWindow window;
    window.showWindow();
    EXPECT_EQ(window.windowTitle(), "KESTOVAR");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.minimumSize(), QSize(1280, 650));
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(window.isVisible());

    window.showNormal();
    window.resize(800, 400);
    EXPECT_EQ(window.size(), QSize(1280, 650));
}

TEST_F(MainWindowTest, TitleBarButtonsMinimiseAndCloseAndTakeNoFocus) {
    MainWindow window;
    window.showWindow();
    auto* bar = window.titleBar();
    EXPECT_EQ(bar->minimiseButton()->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(bar->closeButton()->focusPolicy(), Qt::NoFocus);

    QTest::mouseClick(bar->minimiseButton(), Qt::LeftButton);
    EXPECT_TRUE(window.isMinimized());

    window.showNormal();
    QTest::mouseClick(bar->closeButton(), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
}

TEST_F(MainWindowTest, DraggingTheTitleBarMovesTheWindow) {
    MainWindow window;
    window.showWindow();
    window.showNormal();
    window.move(100, 100);
    const auto start = window.pos();
    auto* bar = window.titleBar();

    // Offscreen there is no window manager to take the move, so the bar follows the mouse.
    const QPoint grip(300, 20);
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 25)),
                     QPointF(bar->mapToGlobal(grip + QPoint(40, 25))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(40, 25));

    EXPECT_EQ(window.pos(), start + QPoint(40, 25));
}

}  // namespace
