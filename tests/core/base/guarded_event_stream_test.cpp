/*
 * Checks that GuardedEventStream passes each added value to its listeners in the order they
 * subscribed. It checks that an exception thrown by one listener is caught, reported on the
 * console, and does not stop the listeners after it. It also checks that a listener can end its
 * own Subscription during a delivery. Each listen call returns a Subscription, and the tests keep
 * these in locals until the end.
 */
#include "core/base/guarded_event_stream.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/base/console_capture.h"

namespace {

TEST(GuardedEventStream, CallsListenersInOrderWithTheValue) {
    GuardedEventStream<int> stream("the test");
    std::vector<std::string> calls;
    const auto a = stream.listen([&](int v) { calls.push_back("a" + std::to_string(v)); });
    const auto b = stream.listen([&](int v) { calls.push_back("b" + std::to_string(v)); });
    stream.add(1);
    EXPECT_EQ(calls, (std::vector<std::string>{"a1", "b1"}));
}

TEST(GuardedEventStream, AThrowingListenerIsReportedAndTheNextStillRuns) {
    const ConsoleCapture console;
    GuardedEventStream<int> stream("the test");
    bool secondRan = false;
    const auto a = stream.listen([](int) { throw std::runtime_error("boom"); });
    const auto b = stream.listen([&](int) { secondRan = true; });
    EXPECT_NO_THROW(stream.add(1));
    EXPECT_TRUE(secondRan);
    // The report is two lines: a fixed prefix followed by the name given to the constructor, then
    // the exception's message.
    EXPECT_EQ(console.lines(), (std::vector<std::string>{
                                   "Error Occured while executing handler for the test", "boom"}));
}

// A dialog that closes ends its own subscription, even from inside a delivery; whoever else
// listens goes on hearing.
TEST(GuardedEventStream, EndingASubscriptionLeavesTheOtherListeners) {
    GuardedEventStream<int> stream("the test");
    int dialogCalls = 0;
    int otherCalls = 0;
    Subscription dialog;
    dialog = stream.listen([&](int) {
        ++dialogCalls;
        // The handle is reset while the stream is still delivering value 1. The add of 2 then
        // reaches only the other listener, so dialogCalls stays 1 and listenerCount drops to 1.
        dialog.reset();
    });
    const auto other = stream.listen([&](int) { ++otherCalls; });
    stream.add(1);
    stream.add(2);
    EXPECT_EQ(dialogCalls, 1);
    EXPECT_EQ(otherCalls, 2);
    EXPECT_EQ(stream.listenerCount(), 1U);
}

}  // namespace
