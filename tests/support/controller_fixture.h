#pragma once

#include <gtest/gtest.h>

#include "core/base/console_capture.h"
#include "core/base/manual_scheduler.h"
#include "support/frame_recorder.h"

// The manual clock, the frames reaching the link, and a quiet console.
class ControllerTest : public ::testing::Test {
protected:
    ManualScheduler clock;
    FrameRecorder link;
    ConsoleCapture console;
};
