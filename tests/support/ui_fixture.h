#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "core/base/console_capture.h"
#include "core/base/manual_scheduler.h"
#include "link/bluetooth_le.h"
#include "link/virtual_plugin.h"

// Screens on the manual clock with the virtual processor as the radio; the console stays quiet.
class UiTest : public ::testing::Test {
protected:
    UiTest() { BluetoothLE::installPlugin(&plugin); }
    ~UiTest() override { BluetoothLE::installPlugin(nullptr); }

    // Moves the clock and lets Qt deliver what the move caused. Without a running event loop
    // Qt never deletes what asked for it (a dialog closed by a timer of the manual clock), so
    // that is done here as the loop would.
    void advance(std::int64_t ms) {
        for (std::int64_t step = 0; step < ms; step += 10) {
            clock.advance(std::min<std::int64_t>(10, ms - step));
        }
        QApplication::processEvents();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    ManualScheduler clock;
    ConsoleCapture console;
    VirtualPlugin plugin;
};
