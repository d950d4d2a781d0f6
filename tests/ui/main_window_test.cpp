/*
 * Tests the frameless main window: its title, minimum size and maximised first show, the title
 * bar's buttons and dragging, edge resizing through EdgeResizer, and the questions asked on close.
 * Each test builds a MainWindow and calls showWindow. On the offscreen platform mouse events are
 * sent straight to the bar or the window handle, since no window manager moves or resizes the
 * window. Other tests cover the geometry remembered between runs, the connection control without a
 * Bluetooth adapter, and the prompt to save edits no preset file holds, using advance() from the
 * UiTest fixture to let timed updates run.
 */
#include "ui/shell/main_window.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QWindow>

#include "core/models/device.h"
#include "core/models/volume.h"
#include "core/store/data_center.h"
#include "support/ui_fixture.h"
#include "ui/dialogs/init_dialog.h"
#include "ui/shell/connection_control.h"
#include "ui/shell/edge_resizer.h"
#include "ui/shell/my_home_page.h"
#include "ui/shell/title_bar.h"
#include "widgets/click_button.h"
#include "widgets/confirm_dialog.h"

namespace {

using MainWindowTest = UiTest;

// showWindow opens the window maximised when no earlier geometry is known.
TEST_F(MainWindowTest, OpensFramelessTitledAndMaximisedWithTheMinimumSize) {
    MainWindow window;
    window.showWindow();
    EXPECT_EQ(window.windowTitle(), "KESTOVAR");
    EXPECT_TRUE(window.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(window.minimumSize(), QSize(1280, 650));
    EXPECT_TRUE(window.isMaximized());
    EXPECT_TRUE(window.isVisible());

    // The window is restored first so resize applies; 800 by 400 is below the minimum both ways
    // and comes out as 1280 by 650.
    window.showNormal();
    window.resize(800, 400);
    EXPECT_EQ(window.size(), QSize(1280, 650));
}

TEST_F(MainWindowTest, TitleBarButtonsMinimiseAndCloseAndTakeNoFocus) {
    MainWindow window;
    window.showWindow();
    auto* bar = window.titleBar();
    // NoFocus keeps a click on these buttons from taking keyboard focus away from the page.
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
    // Press, one move of (40, 25) with the left button held, then release: the window must move by
    // that same offset. The move is built by hand so its buttons state can carry LeftButton.
    QTest::mousePress(bar, Qt::LeftButton, Qt::NoModifier, grip);
    QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(40, 25)),
                     QPointF(bar->mapToGlobal(grip + QPoint(40, 25))), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(bar, &move);
    QTest::mouseRelease(bar, Qt::LeftButton, Qt::NoModifier, grip + QPoint(40, 25));

    EXPECT_EQ(window.pos(), start + QPoint(40, 25));
}

TEST_F(MainWindowTest, TheMaximiseButtonTogglesAndSaysWhatItWillDo) {
    MainWindow window;
    window.showWindow();
    auto* maximise = window.titleBar()->maximiseButton();
    // The tooltip names what the next click does: Restore while maximised, Maximise once restored.
    EXPECT_EQ(maximise->toolTip(), "Restore");
    QTest::mouseClick(maximise, Qt::LeftButton);
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(maximise->toolTip(), "Maximise");
    QTest::mouseClick(maximise, Qt::LeftButton);
    EXPECT_TRUE(window.isMaximized());
}

// Hit-testing on a 1280 by 650 window: the right band is six pixels wide, so x 1274 is on the edge
// and 1273 is not, and a point near a corner gives both edges.
TEST(EdgeResizer, EdgesAndTheGeometryTheyGive) {
    const QSize size(1280, 650);
    struct Case {
        QPoint at;
        Qt::Edges edges;
    };
    for (const auto& [at, edges] :
         {Case{{640, 300}, {}}, Case{{0, 300}, Qt::LeftEdge}, Case{{1279, 300}, Qt::RightEdge},
          Case{{1274, 300}, Qt::RightEdge}, Case{{1273, 300}, {}}, Case{{640, 0}, Qt::TopEdge},
          Case{{640, 649}, Qt::BottomEdge}, Case{{2, 647}, Qt::LeftEdge | Qt::BottomEdge},
          Case{{1278, 1}, Qt::RightEdge | Qt::TopEdge}}) {
        EXPECT_EQ(EdgeResizer::edgesAt(at, size), edges) << at.x() << ", " << at.y();
    }
    const QRect start(100, 100, 1400, 800);
    // A right-edge drag of (50, 9) changes only the width, 1400 to 1450; the vertical part is
    // ignored because the bottom edge is not held.
    EXPECT_EQ(EdgeResizer::resized(start, Qt::RightEdge, {50, 9}, size),
              QRect(100, 100, 1450, 800));
    // Left and top move the origin by (-20, 30) and the size the opposite way: 1400 + 20 = 1420
    // wide, 800 - 30 = 770 high.
    EXPECT_EQ(EdgeResizer::resized(start, Qt::LeftEdge | Qt::TopEdge, {-20, 30}, size),
              QRect(80, 130, 1420, 770));
    // Never below the minimum size, the opposite edge staying where it is.
    EXPECT_EQ(EdgeResizer::resized(start, Qt::LeftEdge, {500, 0}, size),
              QRect(220, 100, 1280, 800));
    // In the left-edge case above, 900 wide is raised to 1280 and x moves to 220 so the right edge
    // stays at 1500; here 400 high is raised to 650 with the top kept at 100.
    EXPECT_EQ(EdgeResizer::resized(start, Qt::BottomEdge, {0, -400}, size),
              QRect(100, 100, 1400, 650));
}

// Offscreen there is no window manager to take the resize, so the window follows the mouse.
TEST_F(MainWindowTest, DraggingAnEdgeResizesTheWindowButNotAMaximisedOne) {
    MainWindow window;
    window.showWindow();
    window.showNormal();
    window.setGeometry(100, 100, 1400, 800);
    auto* handle = window.windowHandle();
    // Events go to the window handle with window-local positions; the button argument is always
    // LeftButton, while buttons carries what is held.
    const auto send = [&](QEvent::Type type, QPoint at, Qt::MouseButtons buttons) {
        QMouseEvent event(type, at, window.mapToGlobal(at), Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QApplication::sendEvent(handle, &event);
    };
    // Hovering two pixels inside the right edge sets the horizontal resize cursor before any
    // press.
    send(QEvent::MouseMove, {1398, 400}, Qt::NoButton);
    EXPECT_EQ(window.cursor().shape(), Qt::SizeHorCursor);
    send(QEvent::MouseButtonPress, {1398, 400}, Qt::LeftButton);
    send(QEvent::MouseMove, {1458, 420}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {1458, 420}, Qt::NoButton);
    // A drag of 60 to the right widens 1400 to 1460; the 20 pixels of vertical motion are ignored
    // for a right-edge grab.
    EXPECT_EQ(window.geometry(), QRect(100, 100, 1460, 800));

    window.showMaximized();
    const auto maximised = window.geometry();
    // The same drag from the rightmost column of a maximised window must leave its geometry
    // unchanged.
    send(QEvent::MouseButtonPress, {maximised.width() - 1, 400}, Qt::LeftButton);
    send(QEvent::MouseMove, {maximised.width() - 60, 400}, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, {maximised.width() - 60, 400}, Qt::NoButton);
    EXPECT_EQ(window.geometry(), maximised);
}

// Closing while the processor's settings are read asks first; the window closes on yes.
TEST_F(MainWindowTest, ClosingDuringADownloadAsksFirst) {
    MainWindow window;
    window.showWindow();
    // An InitDialog presented on the window makes isDownloading true; close then keeps the window
    // and shows the confirm dialog named closeDuringDownload.
    auto* download = new InitDialog(&window, false);
    download->present();
    ASSERT_TRUE(window.isDownloading());
    window.close();
    EXPECT_TRUE(window.isVisible());
    auto* question = window.findChild<ConfirmDialog*>(QStringLiteral("closeDuringDownload"));
    ASSERT_NE(question, nullptr);
    // The title bar stays above the backdrop, so its close button can be reached.
    EXPECT_GE(question->geometry().top(), window.titleBar()->geometry().bottom());
    // Cancel keeps the window; a second close asks again, and OK lets it close.
    question->cancelButton()->click();
    EXPECT_TRUE(window.isVisible());
    window.close();
    window.findChild<ConfirmDialog*>(QStringLiteral("closeDuringDownload"))->okButton()->click();
    EXPECT_FALSE(window.isVisible());
}

// The inner scope destroys the first window before the second is built; the second opens normal,
// at the rectangle the first had when it closed.
TEST_F(MainWindowTest, TheWindowComesBackWhereTheUserLeftIt) {
    {
        MainWindow window;
        window.showWindow();
        EXPECT_TRUE(window.isMaximized());  // the first time
        window.showNormal();
        window.setGeometry(120, 90, 1500, 900);
        window.close();
    }
    MainWindow window;
    window.showWindow();
    EXPECT_FALSE(window.isMaximized());
    EXPECT_EQ(window.geometry(), QRect(120, 90, 1500, 900));
}

// Without a Bluetooth adapter the greyed "Connect" says why, and a line says what to do.
TEST_F(MainWindowTest, WithoutAnAdapterTheWindowSaysWhyItCannotConnect) {
    MainWindow window;
    window.showWindow();
    auto* connection = window.titleBar()->connectionControl();
    // With no adapter the Connect button is disabled, it and the icon give the reason as a
    // tooltip, and the hint mentions the --demo option.
    EXPECT_FALSE(connection->button()->isEnabled());
    EXPECT_EQ(connection->button()->toolTip(), "No Bluetooth adapter found");
    EXPECT_EQ(connection->icon()->toolTip(), "No Bluetooth adapter found");
    EXPECT_TRUE(connection->hint()->isVisible());
    EXPECT_TRUE(connection->hint()->text().contains("--demo"));

    advance(10);  // the virtual processor's radio reports in
    // Once the adapter reports, the button is enabled and the hint reads Offline.
    EXPECT_TRUE(connection->button()->isEnabled());
    EXPECT_EQ(connection->icon()->toolTip(), "Bluetooth is ready; no processor is connected");
    EXPECT_EQ(connection->hint()->text(), "Offline");
}

// Without a processor the title bar says so, and once something was edited or loaded, that the
// settings shown are on no processor; the processor's image makes them its own again.
TEST_F(MainWindowTest, TheTitleBarSaysWhenTheSettingsAreOnNoProcessor) {
    MainWindow window;
    window.showWindow();
    advance(10);
    auto* hint = window.titleBar()->connectionControl()->hint();
    EXPECT_TRUE(hint->isVisible());
    EXPECT_EQ(hint->text(), "Offline");
    // Setting output 2's volume is an edit made offline; the 200 ms advance lets the hint take it
    // up.
    Volume::setOutput(2, -6.0);
    advance(200);
    EXPECT_EQ(hint->text(), "Offline — changes not on a processor");
    // With the store marked connected, Device::init takes the processor's image, after which the
    // hint is hidden and offlineChanges is false.
    DataCenter::connected = true;
    Device::init();
    EXPECT_FALSE(hint->isVisible());
    EXPECT_FALSE(Device::offlineChanges());
}

TEST_F(MainWindowTest, ClosingWithChangesNoFileHoldsAsksToSave) {
    MainWindow window;
    window.showWindow();
    advance(10);
    // Nothing changed: the window closes at once.
    window.close();
    EXPECT_FALSE(window.isVisible());

    // The window is shown again; the close above only hid it.
    window.showWindow();
    Volume::setOutput(2, -6.0);
    advance(200);
    const auto asked = [&window] {
        return window.findChild<ConfirmDialog*>(QStringLiteral("saveBeforeClosing"));
    };
    // With an unsaved edit, close shows the saveBeforeClosing dialog instead of hiding the window;
    // asked runs findChild on each call.
    window.close();
    ASSERT_NE(asked(), nullptr);
    EXPECT_EQ(asked()->question()->text(), "Save your changes to a preset file?");
    EXPECT_EQ(asked()->okButton()->text(), "Save…");
    // Cancel keeps the window open.
    asked()->cancelButton()->click();
    advance(10);
    EXPECT_TRUE(window.isVisible());

    // A change after a save is one no file holds.
    const auto file = QString::fromStdString(::testing::TempDir()) + QStringLiteral("/desk.tuner");
    // After the active edits are saved to a temporary preset, a later change is again held by no
    // file, so the question comes back.
    ASSERT_TRUE(window.homePage()->saveFile(file, PresetFile::ActiveEdits::include));
    Volume::setOutput(2, -7.0);
    advance(200);
    window.close();
    ASSERT_NE(asked(), nullptr);
    // The third button, neither OK nor cancel, lets the window close.
    asked()->otherButton()->click();
    advance(10);
    EXPECT_FALSE(window.isVisible());
    QFile::remove(file);
}

TEST_F(MainWindowTest, ASavedTuneClosesWithoutAQuestion) {
    MainWindow window;
    window.showWindow();
    Volume::setOutput(2, -6.0);
    advance(200);
    const auto file = QString::fromStdString(::testing::TempDir()) + QStringLiteral("/kept.tuner");
    // The edit is saved right after it is made, so close hides the window without asking.
    ASSERT_TRUE(window.homePage()->saveFile(file, PresetFile::ActiveEdits::include));
    window.close();
    EXPECT_FALSE(window.isVisible());
    QFile::remove(file);
}

}  // namespace
