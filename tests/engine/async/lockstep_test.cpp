// In lock step a background result reaches the main thread at the start of the frame
// after the one that started the work, however fast or slow the worker is.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/async/task_awaiter.h"
#include "engine/async/task_pool.h"
#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace {

using namespace std::chrono_literals;

class LockstepTest : public ::testing::Test {
protected:
    void SetUp() override { engine::TaskPool::SetLockstep(true); }
    void TearDown() override {
        engine::TaskPool::ReleaseAll();
        engine::TaskPool::SetLockstep(false);
        engine::TaskPool::SetWorkerDelay(0ms);
    }
    engine::Engine engine;
};

class Loader : public engine::Component {
public:
    std::vector<long long>* arrivals = nullptr;
    int loads = 0;

protected:
    void Start() override {
        for (int i = 0; i < loads; ++i) StartRoutine(Load(i));
    }

private:
    engine::Routine Load(int index) {
        const int value = co_await engine::RunInBackground([index] { return index * 10; });
        arrivals->push_back(engine::Time::frameCount() * 100 + value);
    }
};

TEST_F(LockstepTest, ResultsArriveOnTheSameFrameWhateverTheWorkersTiming) {
    std::vector<std::vector<long long>> runs;
    for (const auto delay : {0ms, 15ms}) {
        engine::TaskPool::SetWorkerDelay(delay);
        std::vector<long long> arrivals;
        auto* loader = engine::GameObject::Create("Loader")->AddComponent<Loader>();
        loader->arrivals = &arrivals;
        loader->loads = 3;
        engine.RunFrames(4, 0.01);
        engine::GameObject::Destroy(loader->gameObject());
        runs.push_back(arrivals);
        engine.RunFrames(1, 0.01);
    }
    ASSERT_EQ(runs[0].size(), 3u);
    // Started in a frame, seen by the routines of the next one, in the order started.
    EXPECT_EQ(runs[0][1] - runs[0][0], 10);
    EXPECT_EQ(runs[0][2] - runs[0][1], 10);
    EXPECT_EQ(runs[1][0] - runs[0][0], 500);  // the second run started five frames later
    EXPECT_EQ(runs[1][2] - runs[0][2], 500);
}

TEST_F(LockstepTest, ADetachedJobIsNeverHeldNorWaitedFor) {
    std::promise<void> go;
    std::shared_future<void> started = go.get_future().share();
    std::atomic<bool> finished{false};
    engine::TaskPool::RunDetached([started, &finished]() noexcept {
        started.wait_for(5s);
        finished = true;
    });
    // A frame start neither hands anything on nor waits for the job.
    EXPECT_EQ(engine::TaskPool::ReleaseDue(), 0u);
    EXPECT_EQ(engine::TaskPool::ReleaseDue(), 0u);
    EXPECT_EQ(engine::TaskPool::ReleaseAll(), 0u);
    EXPECT_FALSE(finished);
    go.set_value();
    while (!finished) std::this_thread::sleep_for(1ms);
}

TEST_F(LockstepTest, WaitingOnTheMainThreadHandsTheResultOnAtOnce) {
    engine::TaskPool::SetWorkerDelay(5ms);
    const auto task = engine::TaskPool::Run([] { return std::string("loaded"); });
    EXPECT_FALSE(task.IsDone());  // held until a frame starts, or until someone waits
    task.Wait();
    EXPECT_EQ(task.Result(), "loaded");
}

TEST_F(LockstepTest, AFailureArrivesOnItsFrameToo) {
    const auto task = engine::TaskPool::Run([]() -> int { throw std::runtime_error("no such file"); });
    std::this_thread::sleep_for(5ms);
    EXPECT_FALSE(task.IsDone());
    engine.Frame(0.01);
    ASSERT_TRUE(task.IsFaulted());
    EXPECT_THROW(task.Result(), std::runtime_error);
}

}  // namespace
