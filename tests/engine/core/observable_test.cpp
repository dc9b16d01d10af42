/*
 * Checks that an observable value tells a new subscriber its current value at once and afterwards
 * reports only changes, for both lambdas and member functions.
 */
#include "engine/core/observable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Watcher {
    std::vector<bool> seen;
    void OnChanged(bool value) { seen.push_back(value); }
};

TEST(Observable, SubscriberHearsTheCurrentValueThenOnlyRealChanges) {
    engine::Observable<std::string> name("a");
    std::vector<std::string> seen;
    const auto subscription = name.Subscribe([&](std::string v) { seen.push_back(v); });

    // Equal to the current value, so nobody is told.
    name.SetValue("a");
    name.SetValue("b");
    name.SetValue("b");
    name.SetValue("c");
    EXPECT_TRUE(name.Unsubscribe(subscription));
    // The value still changes after unsubscribing, but the list below ends at c.
    name.SetValue("d");

    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(name.Value(), "d");
}

TEST(Observable, MemberSubscriptionThroughAReadOnlyReference) {
    engine::Observable<bool> flag;
    const engine::Observable<bool>& readOnly = flag;
    Watcher watcher;

    // The flag starts as false, so the watcher hears that first.
    readOnly.Subscribe(&watcher, &Watcher::OnChanged);
    flag.SetValue(true);
    // Removal finds the subscription by the same object and method pair.
    readOnly.Unsubscribe(&watcher, &Watcher::OnChanged);
    readOnly.Subscribe(&watcher, &Watcher::OnChanged);
    flag.SetValue(false);

    // Each subscription hears the value of its moment; resubscribing never doubles.
    EXPECT_EQ(watcher.seen, (std::vector<bool>{false, true, true, false}));
}

}  // namespace
