/*
 * Checks the process-wide BroadcastReceiver reached through instance(). Handlers subscribed to a
 * topic run in subscription order with the published payload, and publishing to a topic with no
 * handlers does nothing. A throwing handler is reported on the console while later handlers still
 * run. unsubscribe drops every handler of a topic, even when called from inside one of them.
 * Publishing a payload type other than the subscribed one throws FormatError.
 */
#include "core/broadcast_receiver.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "core/console_capture.h"
#include "core/topics.h"

namespace {

BroadcastReceiver& hub() {
    return BroadcastReceiver::instance();
}

TEST(BroadcastReceiver, CallsHandlersInSubscriptionOrderWithThePayload) {
    std::vector<std::string> calls;
    hub().subscribe<int>(topicImport, [&](int v) { calls.push_back("a" + std::to_string(v)); });
    hub().subscribe<int>(topicImport, [&](int v) { calls.push_back("b" + std::to_string(v)); });
    hub().publish<int>(topicImport, 1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(BroadcastReceiver, PublishingToNobodyDoesNothing) {
    EXPECT_NO_THROW(hub().publish<int>(topicAuthenticate, 1));
}

TEST(BroadcastReceiver, AThrowingHandlerIsReportedAndTheNextStillRuns) {
    const ConsoleCapture console;
    bool secondRan = false;
    hub().subscribe<int>(topicImport, [](int) { throw std::runtime_error("boom"); });
    hub().subscribe<int>(topicImport, [&](int) { secondRan = true; });
    EXPECT_NO_THROW(hub().publish<int>(topicImport, 1));
    EXPECT_TRUE(secondRan);
    // The topic appears in the report by its string name, not by the C++ constant's name.
    EXPECT_EQ(console.lines(),
              (std::vector<std::string>{
                  "Error Occured while executing handler for topic velk-topic-import", "boom"}));
}

TEST(BroadcastReceiver, UnsubscribeDropsEveryHandlerAndANewSubscriptionStartsAfresh) {
    int oldCalls = 0;
    int newCalls = 0;
    hub().subscribe<int>(topicImport, [&](int) { ++oldCalls; });
    hub().subscribe<int>(topicImport, [&](int) { ++oldCalls; });
    hub().unsubscribe(topicImport);
    hub().publish<int>(topicImport, 1);
    // Neither of the two earlier handlers ran, so unsubscribe removed every handler on the topic,
    // not just the last one.
    EXPECT_EQ(oldCalls, 0);

    hub().subscribe<int>(topicImport, [&](int) { ++newCalls; });
    hub().publish<int>(topicImport, 1);
    EXPECT_EQ(oldCalls, 0);
    EXPECT_EQ(newCalls, 1);
}

TEST(BroadcastReceiver, AHandlerMayUnsubscribeItsOwnTopicWhileRunning) {
    int calls = 0;
    hub().subscribe<int>(topicInitFinished, [&](int) {
        ++calls;
        // The handler removes its own topic during delivery. The second publish therefore finds no
        // handler, and calls stays 1.
        hub().unsubscribe(topicInitFinished);
    });
    hub().publish<int>(topicInitFinished, 0);
    hub().publish<int>(topicInitFinished, 0);
    EXPECT_EQ(calls, 1);
}

TEST(BroadcastReceiver, PublishingAnotherPayloadTypeIsAFormatError) {
    hub().subscribe<int>(topicDataUpdated, [](int) {});
    // The topic now expects int payloads, so publishing a double on it throws instead of calling
    // the int handler.
    EXPECT_THROW(hub().publish<double>(topicDataUpdated, 1.0), FormatError);
}

}  // namespace
