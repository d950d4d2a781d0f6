/*
 * Tests the seams the core depends on. A ManualScheduler is a clock advanced by hand, and while it
 * exists it serves `Scheduler::after`. A Notifier calls its listeners for as long as each
 * listener's Subscription lives. Communicator refuses to send without a link.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/base/manual_scheduler.h"
#include "core/base/notifier.h"
#include "core/protocol/communicator.h"

namespace {

// Advancing to 99 fires b and d, both due at 10, in the order they were scheduled. It also fires
// c, which b scheduled at 10 + 10 = 20, inside the same advance. Only a, due at 100, stays pending
// until one more millisecond passes.
TEST(ManualScheduler, FiresDueTimersInTimeOrderAndKeepsTheRestPending) {
    ManualScheduler clock;
    std::vector<std::string> fired;
    Scheduler::after(100, [&] { fired.push_back("a@" + std::to_string(clock.now())); });
    Scheduler::after(10, [&] {
        fired.push_back("b@" + std::to_string(clock.now()));
        Scheduler::after(10, [&] { fired.push_back("c@" + std::to_string(clock.now())); });
    });
    Scheduler::after(10, [&] { fired.push_back("d@" + std::to_string(clock.now())); });

    clock.advance(99);
    EXPECT_EQ(fired, (std::vector<std::string>{"b@10", "d@10", "c@20"}));
    EXPECT_EQ(clock.pending(), 1U);
    clock.advance(1);
    EXPECT_EQ(fired.back(), "a@100");
    EXPECT_EQ(clock.pending(), 0U);
}

// Destroying the clock uninstalls it, so asking for the current scheduler then throws.
TEST(ManualScheduler, NothingIsInstalledOnceTheClockIsGone) {
    { ManualScheduler clock; }
    EXPECT_THROW(Scheduler::current(), std::logic_error);
}

// Listeners run in the order they subscribed. Ending a Subscription, by scope or by reset, removes
// its listener, leaving a count of zero.
TEST(Notifier, CallsListenersInOrderUntilTheirSubscriptionEnds) {
    Notifier notifier;
    std::string calls;
    auto first = notifier.listen([&] { calls += "1"; });
    {
        auto second = notifier.listen([&] { calls += "2"; });
        notifier.notifyListeners();
    }
    notifier.notifyListeners();
    EXPECT_EQ(calls, "121");
    first.reset();
    notifier.notifyListeners();
    EXPECT_EQ(calls, "121");
    EXPECT_EQ(notifier.listenerCount(), 0U);
}

// The second listener's subscription is ended by the first listener during the notification, so it
// is skipped rather than called.
TEST(Notifier, AListenerRemovedDuringANotificationIsNotCalled) {
    Notifier notifier;
    std::string calls;
    Subscription second;
    auto first = notifier.listen([&] {
        calls += "1";
        second.reset();
    });
    second = notifier.listen([&] { calls += "2"; });
    notifier.notifyListeners();
    EXPECT_EQ(calls, "1");
}

// Resetting a subscription after its notifier is destroyed must not throw.
TEST(Notifier, ASubscriptionOutlivingItsNotifierIsHarmless) {
    Subscription subscription;
    {
        Notifier notifier;
        subscription = notifier.listen([] {});
    }
    EXPECT_NO_THROW(subscription.reset());
}

// With no link, `send` reports failure by returning false.
TEST(Communicator, DropsFramesWhileNoLinkExists) {
    EXPECT_FALSE(Communicator::send({0xEE}));
}

}  // namespace
