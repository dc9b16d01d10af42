/*
 * Checks tasks from completion to reading: finished by hand through a source, by a pool worker or
 * at creation, then waited on, chained or joined. A continuation does not run where its task
 * completes; it is posted to the main-thread queue and runs at a drain, so each further link of a
 * chain needs another drain. Exceptions take the same path as results until they are read. The
 * fixture drains before each test so that leftover jobs do not mix with new ones.
 */
#include "engine/async/task.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/main_thread.h"
#include "engine/async/task_pool.h"
#include "engine/async/when_all.h"

namespace {

using engine::Task;
using engine::TaskCompletionSource;

// An exception_ptr cannot be read directly, so it is rethrown and caught here. The pointer must
// not be null, and anything not derived from std::exception passes through to the caller.
std::string MessageOf(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class TaskTest : public ::testing::Test {
protected:
    // Every test starts with an empty main-thread queue, bound to this thread.
    void SetUp() override { engine::MainThread::Drain(); }
};

TEST_F(TaskTest, ReadyTasksGiveTheirResultOrRethrow) {
    const auto ok = Task<int>::FromResult(7);
    EXPECT_TRUE(ok.IsDone());
    EXPECT_FALSE(ok.IsFaulted());
    EXPECT_EQ(ok.Result(), 7);
    EXPECT_EQ(ok.Exception(), nullptr);

    const auto bad = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("lost")));
    EXPECT_TRUE(bad.IsDone());
    EXPECT_TRUE(bad.IsFaulted());
    EXPECT_THROW(bad.Result(), std::runtime_error);
    EXPECT_EQ(MessageOf(bad.Exception()), "lost");

    EXPECT_NO_THROW(Task<void>::FromResult().Result());
    // A fault needs a real exception, so a null pointer is refused when the task is made.
    EXPECT_THROW(Task<void>::FromException(nullptr), std::invalid_argument);
}

TEST_F(TaskTest, SourceMisuseIsAClearError) {
    TaskCompletionSource<std::string> source;
    const auto task = source.GetTask();
    EXPECT_FALSE(task.IsDone());
    // Result() does not block on an unfinished task; it throws, and Wait() is the call that
    // blocks.
    EXPECT_THROW(task.Result(), std::logic_error);

    source.SetResult("first");
    // A source completes once. Both setters throw the second time, and the first value stays.
    EXPECT_THROW(source.SetResult("second"), std::logic_error);
    EXPECT_THROW(source.SetException(std::make_exception_ptr(std::runtime_error("x"))),
                 std::logic_error);
    EXPECT_EQ(task.Result(), "first");
}

TEST_F(TaskTest, CompletedOnAnotherThreadIsSeenByEveryCopy) {
    TaskCompletionSource<std::vector<int>> source;
    const auto task = source.GetTask();
    const auto copy = task;
    // The thread completes its own copy of the source, yet the original's tasks see the result,
    // since copies share one state.
    std::thread producer([source]() mutable { source.SetResult({1, 2, 3}); });
    std::thread waiter([copy] {
        copy.Wait();
        EXPECT_EQ(copy.Result().size(), 3u);
    });
    producer.join();
    waiter.join();
    EXPECT_EQ(task.Result(), (std::vector<int>{1, 2, 3}));
}

TEST_F(TaskTest, ThenRunsOnTheMainThreadAtDrainAndChains) {
    TaskCompletionSource<int> source;
    bool onMain = false;
    const auto doubled = source.GetTask().Then([&](const Task<int>& t) {
        onMain = engine::MainThread::IsMainThread();
        return t.Result() * 2;
    });
    const auto text = doubled.Then([](const Task<int>& t) { return std::to_string(t.Result()); });

    // The thread is joined before the next check, so only the missing drain can keep the
    // continuation from having run.
    std::thread([source]() mutable { source.SetResult(21); }).join();
    EXPECT_FALSE(doubled.IsDone());  // not before the main thread drains
    engine::MainThread::Drain();
    EXPECT_TRUE(doubled.IsDone());
    EXPECT_TRUE(onMain);
    EXPECT_EQ(doubled.Result(), 42);
    EXPECT_FALSE(text.IsDone());  // its continuation was posted during that drain
    engine::MainThread::Drain();
    EXPECT_EQ(text.Result(), "42");
}

TEST_F(TaskTest, ThenOnAFinishedTaskStillWaitsForTheDrain) {
    bool ran = false;
    // Even on a finished task the continuation is queued and not run inside Then(), so the code
    // after the call can rely on it not having run yet.
    const auto next = Task<void>::FromResult().Then([&](const Task<void>&) { ran = true; });
    EXPECT_FALSE(ran);
    engine::MainThread::Drain();
    EXPECT_TRUE(ran);
    EXPECT_TRUE(next.IsDone());
    EXPECT_FALSE(next.IsFaulted());
}

TEST_F(TaskTest, ExceptionsFlowIntoTheContinuationsTask) {
    const auto failed = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("io")));
    // Reading the result rethrows, which faults the next task with the same exception.
    const auto passedOn = failed.Then([](const Task<int>& t) { return t.Result() + 1; });
    // Here the first task succeeds and the continuation itself throws; that faults the next task
    // just the same.
    const auto thrown = Task<int>::FromResult(1).Then(
        [](const Task<int>&) -> int { throw std::out_of_range("index"); });
    engine::MainThread::Drain();

    EXPECT_TRUE(passedOn.IsFaulted());
    EXPECT_EQ(MessageOf(passedOn.Exception()), "io");
    EXPECT_THROW(thrown.Result(), std::out_of_range);
}

TEST_F(TaskTest, WaitOnTheMainThreadRunsTheContinuationsItWaitsFor) {
    const auto task = engine::TaskPool::Run([] { return 5; }).Then([](const Task<int>& t) {
        return t.Result() + 1;
    });
    // The continuation needs the main thread, which is the one blocked here. Wait() has to run
    // queued jobs itself, or the two would wait for each other forever.
    task.Wait();
    EXPECT_EQ(task.Result(), 6);
}

TEST_F(TaskTest, AnAbandonedTaskFreesItsContinuation) {
    auto sentinel = std::make_shared<int>(0);
    {
        TaskCompletionSource<int> source;
        const auto next = source.GetTask().Then([sentinel](const Task<int>&) { return 0; });
        // One owner is the local pointer, the other the copy captured by the continuation.
        EXPECT_EQ(sentinel.use_count(), 2);
    }
    // Source and tasks are gone without a result. A count of 1 shows that no cycle between a task
    // and its continuation keeps the lambda alive.
    EXPECT_EQ(sentinel.use_count(), 1);
}

TEST_F(TaskTest, PoolRunsWorkOffTheMainThread) {
    EXPECT_GE(engine::TaskPool::WorkerCount(), 1u);
    EXPECT_LE(engine::TaskPool::WorkerCount(), 4u);
    const auto where = engine::TaskPool::Run([] { return engine::MainThread::IsMainThread(); });
    const auto failing = engine::TaskPool::Run([] { throw std::runtime_error("worker failed"); });
    std::vector<Task<int>> many;
    // Captures i by value, because the loop changes it while workers are still running.
    for (int i = 0; i < 32; ++i) many.push_back(engine::TaskPool::Run([i] { return i * i; }));

    where.Wait();
    // Wait() returns normally on a faulted task; the exception is then read from Exception().
    failing.Wait();
    EXPECT_FALSE(where.Result());
    EXPECT_EQ(MessageOf(failing.Exception()), "worker failed");
    for (int i = 0; i < 32; ++i) {
        many[static_cast<std::size_t>(i)].Wait();
        EXPECT_EQ(many[static_cast<std::size_t>(i)].Result(), i * i);
    }
}

TEST_F(TaskTest, WhenAllKeepsListOrderAndWaitsForEveryTask) {
    TaskCompletionSource<int> first;
    TaskCompletionSource<int> second;
    const auto all = engine::WhenAll(std::vector{first.GetTask(), second.GetTask()});
    second.SetResult(2);
    EXPECT_FALSE(all.IsDone());
    first.SetResult(1);
    // The tasks finish in reverse, yet the results stand in list order. No drain is needed: the
    // last SetResult() completes the joined task.
    EXPECT_EQ(all.Result(), (std::vector<int>{1, 2}));

    // An empty list is done at once, since no task is left that could complete it.
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<int>>{}).Result().empty());
    EXPECT_TRUE(engine::WhenAll(std::vector<Task<void>>{}).IsDone());
}

TEST_F(TaskTest, WhenAllFaultsWithTheFirstFaultInListOrderOnceAllFinished) {
    TaskCompletionSource<void> ok;
    TaskCompletionSource<void> early;
    TaskCompletionSource<void> late;
    const auto all = engine::WhenAll(std::vector{ok.GetTask(), early.GetTask(), late.GetTask()});
    late.SetException(std::make_exception_ptr(std::runtime_error("late")));
    early.SetException(std::make_exception_ptr(std::runtime_error("early")));
    EXPECT_FALSE(all.IsDone());
    ok.SetResult();
    EXPECT_TRUE(all.IsFaulted());
    // "late" failed first in time, but "early" stands before it in the list, and the list decides.
    EXPECT_EQ(MessageOf(all.Exception()), "early");
}

}  // namespace
