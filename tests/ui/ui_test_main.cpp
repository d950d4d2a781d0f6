#include <gtest/gtest.h>

#include <QApplication>

// Widgets need one QApplication for the whole test process.
int main(int argc, char* argv[]) {
    // Headless unless the caller chose a platform (listing the tests must not need a display).
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
