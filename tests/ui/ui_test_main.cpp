#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ui/common/locale_setting.h"
#include "ui/shell/guarded_application.h"
#include "ui/shell/theme.h"

// Widgets need one QApplication for the whole test process.
int main(int argc, char* argv[]) {
    // Headless unless the caller chose a platform (listing the tests must not need a display).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    GuardedApplication application(argc, argv);
    // The screens are tested in the look the application gives them.
    Theme::apply(application);
    // What the screens remember between runs stays in this test's own folder.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    // And what they write, the microphone's takes.
    QStandardPaths::setTestModeEnabled(true);
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // The language choices are written in the background; they land before the folder goes.
    LocaleSetting::waitUntilSaved();
    return failed;
}
