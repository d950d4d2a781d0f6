/*
 * Runs the audio tests with a PrivatePulseAudio global environment and a QCoreApplication for the
 * tests' event loops.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/private_pulse_audio.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::AddGlobalTestEnvironment(new PrivatePulseAudio);
    const QCoreApplication application(argc, argv);
    return RUN_ALL_TESTS();
}
