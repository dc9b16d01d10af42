/*
 * Checks a value that any thread may set while its subscribers hear changes on the main thread. A
 * worker's change is queued and applied when the main thread runs its queue; a main-thread change
 * applies at once unless earlier ones still wait. A new subscriber first hears the current value.
 */
#include "engine/async/thread_safe_observable.h"

#include <memory>
#include <thread>
#include <vector>

#include "support/engine_fixture.h"

namespace {

using engine::ThreadSafeObservable;

class ThreadSafeObservableTest : public enginetest::EngineTest {};

TEST_F(ThreadSafeObservableTest, ChangesFromAWorkerReachSubscribersOnTheMainThreadInOrder) {
    ThreadSafeObservable<int> value(0);
    std::vector<int> heard;
    bool alwaysOnMain = true;
    value.Subscribe([&](int v) {
        heard.push_back(v);
        alwaysOnMain = alwaysOnMain && engine::MainThread::IsMainThread();
    });
    std::thread worker([&] {
        for (int v : {1, 2, 2, 3, 1}) value.SetValue(v);
    });
    worker.join();
    EXPECT_EQ(heard, std::vector<int>{0});  // only the value heard on subscribing
    Frames(1);
    EXPECT_EQ(heard, (std::vector<int>{0, 1, 2, 3, 1}));  // the repeated 2 is no change
    EXPECT_TRUE(alwaysOnMain);
    EXPECT_EQ(value.Value(), 1);
}

TEST_F(ThreadSafeObservableTest, AMainThreadChangeAppliesAtOnceUnlessEarlierOnesAreWaiting) {
    ThreadSafeObservable<bool> available;
    std::vector<bool> heard;
    // The value starts at false and is heard on subscribing, hence the leading false in the
    // expected lists.
    available.AsObservable().Subscribe([&](bool v) { heard.push_back(v); });

    available.SetValue(true);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));

    std::thread([&] { available.SetValue(false); }).join();
    available.SetValue(true);  // must not overtake the worker's change
    EXPECT_EQ(heard.size(), 2u);
    Frames(1);
    // Applied at once, the last true would have been no change, and the worker's false would have
    // won.
    EXPECT_EQ(heard, (std::vector<bool>{false, true, false, true}));

    available.SetValue(false);
    EXPECT_EQ(heard.back(), false);
}

TEST_F(ThreadSafeObservableTest, AChangeStillQueuedWhenTheObservableGoesIsDropped) {
    engine::MainThread::Drain();  // nothing left over from before
    auto value = std::make_unique<ThreadSafeObservable<int>>(0);
    std::thread([&] { value->SetValue(5); }).join();
    value.reset();
    // The queued job still runs and counts as 1, but it must not touch the destroyed value.
    EXPECT_EQ(engine::MainThread::Drain(), 1u);
}

}  // namespace
