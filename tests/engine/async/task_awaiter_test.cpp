/*
 * Runs routines that wait on tasks and checks when, on which thread and with what outcome they go
 * on. A test starts a routine on the host component and steps frames if it has to; the routine
 * writes to a shared log with the frame count attached, so an entry shows what happened and when.
 * Results and exceptions both reach the routine through co_await.
 */
#include "engine/async/task_awaiter.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "support/captured_errors.h"
#include "support/engine_fixture.h"
#include "support/frames_until.h"

namespace {

using engine::AwaitTask;
using engine::Routine;
using engine::Task;
using engine::TaskCompletionSource;
using enginetest::EngineTest;

struct Host : engine::Component {};

class TaskAwaiterTest : public EngineTest {
protected:
    Host* host = engine::GameObject::Create()->AddComponent<Host>();
    std::vector<std::string> log;

    void Note(const std::string& line) { log.push_back(line + " @" + std::to_string(engine::Time::frameCount())); }
};

TEST_F(TaskAwaiterTest, ARoutineResumesInTheFirstFrameThatFindsTheTaskDone) {
    TaskCompletionSource<std::string> source;
    auto routine = [&]() -> Routine {
        Note(co_await AwaitTask(source.GetTask()));
        co_await AwaitTask(Task<void>::FromResult());  // done already: no wait
        Note("after void");
    };
    host->StartRoutine(routine());
    Frames(2);
    EXPECT_TRUE(log.empty());
    source.SetResult("loaded");
    Frames(1);
    // Two frames pass while waiting, then the result is set and frame 3 resumes the routine. Both
    // lines carry @3 because the finished void task costs no extra frame.
    EXPECT_EQ(log, (std::vector<std::string>{"loaded @3", "after void @3"}));
}

TEST_F(TaskAwaiterTest, BackgroundWorkRunsOffTheMainThreadAndGivesItsResult) {
    auto routine = [&]() -> Routine {
        const bool onMain = co_await engine::RunInBackground([] { return engine::MainThread::IsMainThread(); });
        Note(onMain ? "main" : "worker");
    };
    host->StartRoutine(routine());
    // The worker finishes at an unknown time, so frames run until the log fills, not for a fixed
    // count.
    ASSERT_TRUE(enginetest::FramesUntil(engine, [&] { return !log.empty(); }));
    EXPECT_TRUE(log[0].starts_with("worker")) << log[0];
}

TEST_F(TaskAwaiterTest, AFaultIsThrownWhereTheRoutineWaits) {
    const auto failed = Task<int>::FromException(std::make_exception_ptr(std::runtime_error("no bundle")));
    auto handles = [&]() -> Routine {
        try {
            co_await AwaitTask(failed);
        } catch (const std::runtime_error& error) {
            Note(std::string("caught ") + error.what());
        }
    };
    auto stops = [&]() -> Routine {
        co_await AwaitTask(failed);
        Note("went on");
    };
    engine_test::CapturedErrors errors;
    host->StartRoutine(handles());
    const engine::RoutineHandle stopped = host->StartRoutine(stops());
    // The task has already failed, so the exception is thrown within StartRoutine() and logged at
    // frame 0.
    EXPECT_EQ(log, std::vector<std::string>{"caught no bundle @0"});
    EXPECT_FALSE(stopped.IsRunning());
    // One line in all: the routine that caught its exception reports nothing.
    EXPECT_EQ(errors.lines, std::vector<std::string>{"A routine stopped on an error: no bundle"});
}

}  // namespace
