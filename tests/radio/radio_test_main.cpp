#include <cstdio>

#include <gtest/gtest.h>

#include <QCoreApplication>

// The radio tests talk to the fake BlueZ that run_with_fake_bluez.sh starts on a private bus.
int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("DBUS_SYSTEM_BUS_ADDRESS")) {
        std::fputs(
            "radio_plugin_tests needs the fake BlueZ: run it through "
            "tests/radio/run_with_fake_bluez.sh (or ctest -R radio)\n",
            stderr);
        return 1;
    }
    // Qt takes the D-Bus GATT back end only for bluetoothd 5.42 or newer, and it cannot ask the
    // fake for its version.
    qputenv("BLUETOOTH_FORCE_DBUS_LE_VERSION", "5.66");
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
