#include <gtest/gtest.h>

#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/common/locale_setting.h"
#include "ui/shell/guarded_application.h"
#include "ui/shell/theme.h"

// The main window needs one QApplication for the whole test process; headless unless the caller
// chose a platform.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    GuardedApplication application(argc, argv);
    // The screens are tested in the look the application gives them.
    Theme::apply(application);
    // What the screens remember between runs stays in this test's own folder.
    const QTemporaryDir settings;
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    ::testing::InitGoogleTest(&argc, argv);
    const int failed = RUN_ALL_TESTS();
    // The language choices are written in the background; they land before the folder goes.
    LocaleSetting::waitUntilSaved();
    return failed;
}
