/*
 * Exercises an event that calls its handlers in the order they subscribed. A handler is removed
 * either by the handle Subscribe returned or by the pair of object and member function it was
 * added with. Handlers write to a shared log or counter, so order and number of calls can be
 * compared with an exact list. The later tests change the event from inside its own handlers, by
 * removing, adding, raising again, clearing or throwing, and check what the running raise and the
 * next one do.
 */
#include "engine/core/event.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Listener {
    std::vector<int> heard;
    void OnValue(int v) { heard.push_back(v); }
    // Stores the negated value, so that the log shows which of the two handlers ran.
    void OnOther(int v) { heard.push_back(-v); }
};

struct DerivedListener : Listener {};

TEST(Event, RaisingWithoutSubscribersDoesNothing) {
    engine::Event<int> event;
    event.Raise(1);
    event(2);
    EXPECT_EQ(event.Count(), 0u);
    // A default handle belongs to no subscription, so there is nothing to remove and the answer is
    // false.
    EXPECT_FALSE(event.Unsubscribe(engine::Subscription{}));
}

TEST(Event, HandlersRunInSubscriptionOrderAndUnsubscribeByHandle) {
    engine::Event<const std::string&, int> event;
    std::vector<std::string> calls;
    const auto first = event.Subscribe(
        [&](const std::string& s, int n) { calls.push_back("a" + s + std::to_string(n)); });
    event.Subscribe(
        [&](const std::string& s, int n) { calls.push_back("b" + s + std::to_string(n)); });

    event("x", 1);
    EXPECT_TRUE(event.Unsubscribe(first));
    // A handle works once; using it again reports false and leaves the other handler alone.
    EXPECT_FALSE(event.Unsubscribe(first));
    event("y", 2);

    EXPECT_EQ(calls, (std::vector<std::string>{"ax1", "bx1", "by2"}));
    EXPECT_EQ(event.Count(), 1u);
}

TEST(Event, MemberKeyRemovesOneSubscriptionOfThatPairOnly) {
    engine::Event<int> event;
    Listener a;
    Listener b;

    // Unsubscribe, then subscribe again: called once, never twice.
    event.Subscribe(&a, &Listener::OnValue);
    event.Unsubscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnValue);
    event.Subscribe(&a, &Listener::OnOther);
    event.Subscribe(&b, &Listener::OnValue);
    event.Raise(1);
    EXPECT_EQ(a.heard, (std::vector<int>{1, -1}));
    EXPECT_EQ(b.heard, (std::vector<int>{1}));

    // Twice without unsubscribing adds it twice; one Unsubscribe removes one.
    event.Subscribe(&a, &Listener::OnValue);
    event.Raise(2);
    EXPECT_TRUE(event.Unsubscribe(&a, &Listener::OnValue));
    event.Raise(3);
    // Raising 2 gives 2, -2, 2, as the second OnValue stands after OnOther. Raising 3 gives 3, -3,
    // which shows that the newer of the two equal subscriptions was removed; without the older one
    // the order would be -3, 3.
    EXPECT_EQ(a.heard, (std::vector<int>{1, -1, 2, -2, 2, 3, -3}));

    EXPECT_TRUE(event.Unsubscribe(&a, &Listener::OnValue));
    EXPECT_FALSE(event.Unsubscribe(&a, &Listener::OnValue));
    EXPECT_EQ(event.Count(), 2u);  // a's OnOther and b's OnValue
}

TEST(Event, MemberOfABaseClassIsKeyedThroughTheDerivedObject) {
    engine::Event<int> event;
    DerivedListener listener;
    event.Subscribe(&listener, &Listener::OnValue);
    event.Raise(5);
    // OnValue is inherited, so naming it through DerivedListener gives the same pointer to a
    // member of Listener, and the key matches.
    EXPECT_TRUE(event.Unsubscribe(&listener, &DerivedListener::OnValue));
    event.Raise(6);
    EXPECT_EQ(listener.heard, (std::vector<int>{5}));
}

TEST(Event, ChangesDuringARaiseApplyFromTheNextRaise) {
    engine::Event<> event;
    std::vector<std::string> calls;
    // Declared ahead of the handlers, which capture them by reference and read them only once the
    // raise runs, when both have been assigned.
    engine::Subscription self;
    engine::Subscription later;
    self = event.Subscribe([&] {
        calls.push_back("self");
        event.Unsubscribe(self);
    });
    event.Subscribe([&] {
        calls.push_back("remover");
        event.Unsubscribe(later);
        event.Subscribe([&] { calls.push_back("added"); });
    });
    later = event.Subscribe([&] { calls.push_back("later"); });

    event.Raise();
    // The first handler removes itself while it runs, and the next one is still reached. A removed
    // handler whose turn has not come is skipped in this same raise, whereas one added now waits
    // for the next.
    EXPECT_EQ(calls, (std::vector<std::string>{"self", "remover"}));
    calls.clear();
    event.Raise();
    // The remover subscribes another handler on this pass too, and that one again has to wait, so
    // "added" appears once.
    EXPECT_EQ(calls, (std::vector<std::string>{"remover", "added"}));
}

TEST(Event, ReentrantRaiseCallsEveryHandlerAtEachDepth) {
    engine::Event<int> event;
    std::vector<int> calls;
    event.Subscribe([&](int depth) {
        calls.push_back(depth);
        // The check on depth ends the recursion after one level.
        if (depth == 0) event.Raise(1);
    });
    event.Subscribe([&](int depth) { calls.push_back(10 + depth); });
    event.Raise(0);
    // The inner raise runs in full, giving 1 and 11, before the outer one goes on to its second
    // handler with 10.
    EXPECT_EQ(calls, (std::vector<int>{0, 1, 11, 10}));
}

TEST(Event, ClearDuringARaiseStopsTheRest) {
    engine::Event<> event;
    int calls = 0;
    event.Subscribe([&] {
        ++calls;
        event.Clear();
    });
    event.Subscribe([&] { ++calls; });
    event.Raise();
    event.Raise();
    // Clear runs inside the first handler: the second is no longer called, and the next raise
    // finds nothing.
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 0u);
}

TEST(Event, AThrowingHandlerLeavesTheEventUsable) {
    engine::Event<> event;
    int calls = 0;
    engine::Subscription thrower;
    thrower = event.Subscribe([&] {
        event.Unsubscribe(thrower);
        throw std::runtime_error("boom");
    });
    event.Subscribe([&] { ++calls; });
    // The exception reaches the caller before the second handler has run, so the single call
    // counted below comes from the next raise. The removal made before the throw still holds.
    EXPECT_THROW(event.Raise(), std::runtime_error);
    event.Raise();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(event.Count(), 1u);
}

}  // namespace
