/*
 * Runs the application's side of a connection against the virtual processor on the manual clock,
 * and records what it reports as text lines. The constructor installs the plugin, creates the
 * device object and subscribes to authentication, init-finished, link and device problem events.
 * Each event appends one line to events, which tests search with contains. connectAndAuthenticate
 * connects, lets 200 ms pass, sends the password and then advances the clock 5 s. The destructor
 * uninstalls the plugin again.
 */
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/base/console_capture.h"
#include "core/base/manual_scheduler.h"
#include "core/models/device.h"
#include "core/protocol/message/authenticate_message.h"
#include "core/protocol/message_center.h"
#include "core/protocol/processor_events.h"
#include "core/store/data_center.h"
#include "link/bluetooth_le.h"
#include "link/bluetooth_le_communicator.h"
#include "link/virtual_plugin.h"

// The application's side of a whole connection against the virtual processor, on the manual
// clock: bridge, communicator, device object and store as the application runs them.
class VirtualConnectionTest : public ::testing::Test {
protected:
    VirtualConnectionTest() {
        BluetoothLE::installPlugin(&plugin);
        Device::instance();
        using Authentication = ProcessorEvents::Authentication;
        _authentication = ProcessorEvents::authentication().listen([this](Authentication answer) {
            events.push_back(std::string("authenticate ") + nameOf(answer));
            // What the device dialog does with a wrong password.
            if (answer == Authentication::passwordWrong) {
                link.disconnect();
            }
        });
        _initFinished = ProcessorEvents::initFinished().listen([this](const std::monostate&) {
            // Records whether the store already counted as initialized when the event fired, as in
            // "init-finished, initialized yes".
            events.push_back(std::string("init-finished, initialized ") +
                             (DataCenter::initialized ? "yes" : "no"));
        });
        _link = ProcessorEvents::link().listen([this](ProcessorEvents::Link event) {
            events.push_back(std::string("connection ") + nameOf(event));
        });
        _problems = Device::problems().listen([this](const Device::Problem& problem) {
            // The kind is printed as a number, so kind 1 with reason "timeout" becomes "problem 1:
            // timeout".
            events.push_back("problem " + std::to_string(problem.kind) + ": " + problem.reason);
        });
    }
    ~VirtualConnectionTest() override { BluetoothLE::installPlugin(nullptr); }

    VirtualProcessor& processor() { return plugin.processor(); }

    // 18 kB in 20-byte indications is about 900 of them, and at 2 ms apart that takes about 1800
    // ms, well inside the 5000 ms advanced after the password.
    void connectAndAuthenticate(std::uint32_t password) {
        link.connect(plugin.deviceId());
        // Lets the connection come up on the manual clock before the password is sent.
        clock.advance(200);
        MessageCenter::sendMessage(AuthenticateMessage(password));
        // The image of some 18 kB arrives in 20-byte indications 2 ms apart.
        clock.advance(5000);
    }

    bool contains(const std::string& event) const {
        return std::find(events.begin(), events.end(), event) != events.end();
    }

    // Members are built before the constructor body runs, so clock and plugin exist by the time
    // the plugin is installed.
    ManualScheduler clock;
    VirtualPlugin plugin;
    // A reference to the object instance() returns, not a member of this fixture.
    BluetoothLECommunicator& link = BluetoothLECommunicator::instance();
    ConsoleCapture console;
    std::vector<std::string> events;

private:
    static const char* nameOf(ProcessorEvents::Authentication answer) {
        switch (answer) {
            case ProcessorEvents::Authentication::accepted:
                return "accepted";
            case ProcessorEvents::Authentication::passwordNeeded:
                return "password needed";
            case ProcessorEvents::Authentication::passwordWrong:
                return "password wrong";
        }
        // Reached only for a value outside the listed enumerators, and gives an empty name.
        return "";
    }
    static const char* nameOf(ProcessorEvents::Link event) {
        switch (event) {
            case ProcessorEvents::Link::closed:
                return "closed";
            case ProcessorEvents::Link::opened:
                return "opened";
            case ProcessorEvents::Link::ready:
                return "ready";
            case ProcessorEvents::Link::imageLoaded:
                return "image loaded";
        }
        return "";
    }

    // Held for the fixture's lifetime alongside the listeners they were returned for.
    Subscription _authentication;
    Subscription _initFinished;
    Subscription _link;
    Subscription _problems;
};
