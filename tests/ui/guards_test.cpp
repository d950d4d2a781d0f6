// Nothing that fails reaches the event loop: a timer task or a user action that throws is written
// to the console (a user action also told in a short message) and the application goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include "core/base/console_capture.h"
#include "core/base/manual_scheduler.h"
#include "core/base/scheduler.h"
#include "link/qt_scheduler.h"
#include "widgets/toast_overlay.h"

namespace {

bool saw(const ConsoleCapture& console, const std::string& start) {
    for (const auto& line : console.lines()) {
        if (line.rfind(start, 0) == 0) {
            return true;
        }
    }
    return false;
}

TEST(Guards, ATimerTaskThatThrowsIsWrittenDownAndTheLoopGoesOn) {
    const ConsoleCapture console;
    const QtScheduler scheduler;
    bool later = false;
    Scheduler::after(0, [] { throw std::runtime_error("broken task"); });
    Scheduler::after(5, [&later] { later = true; });
    QTRY_VERIFY(later);
    EXPECT_TRUE(saw(console, "A timer task failed: broken task"));
}

TEST(Guards, AUserActionThatThrowsIsToldAndTheApplicationGoesOn) {
#if defined(__SANITIZE_ADDRESS__)
    // Qt's frames are not built to be unwound: what they hold while the exception passes through
    // them (the event's copy, a reference on the button's guard pointer) is never freed. That is
    // Qt's, and the reason this guard is only the last resort.
    const __lsan::ScopedDisabler qtFramesUnwound;
#endif
    const ConsoleCapture console;
    ManualScheduler clock;
    QWidget window;
    ToastOverlay toasts(&window);
    auto* button = new QPushButton(QStringLiteral("Go"), &window);
    QObject::connect(button, &QPushButton::clicked, [] { throw std::out_of_range("channel 99"); });
    window.show();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_TRUE(saw(console, "A user action failed: channel 99"));
    EXPECT_EQ(toasts.messages(), QStringList{"That did not work: channel 99"});
    EXPECT_TRUE(window.isVisible());
}

}  // namespace
