// The soak driver against the real window and the virtual processor.
#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <numeric>

#include "core/base/manual_scheduler.h"
#include "soak/soak_driver.h"
#include "ui/shell/main_window.h"

namespace {

std::string joined(const std::vector<std::string>& lines) {
    return std::accumulate(
        lines.begin(), lines.end(), std::string(),
        [](std::string all, const std::string& line) { return std::move(all) + line + "\n"; });
}

// Every attempt that may carry an injected drop carries one: the connection is still made on the
// last attempt, which carries none, so that only the application can fail to connect.
TEST(SoakDriver, AConnectionIsMadeOnItsLastAttemptWhateverDropsTheOthersCarry) {
    ManualScheduler clock;
    MainWindow window;
    window.resize(MainWindow::minimumWindowSize);
    window.show();
    const QTemporaryDir folder;
    SoakDriver driver(clock, window, 4242, folder.path().toStdString(), 100);
    // No time for random work: the connection, the settling and the final check.
    EXPECT_TRUE(driver.run(0)) << joined(driver.failures());
    EXPECT_EQ(driver.figures().drops, SoakDriver::connectAttempts - 1);
    EXPECT_EQ(driver.figures().checks, 1U);
}

}  // namespace
