/*
 * Checks the queue that carries jobs from other threads, or from the main one, to the main thread.
 * Each test drains once at the start, which binds its thread as the main one and empties the
 * queue, so the counts asserted later cover the test's own posts. A drain runs the waiting jobs in
 * order and returns how many it ran.
 */
#include "engine/async/main_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/captured_errors.h"

namespace {

TEST(MainThread, DrainRunsWhatWasPostedSoFarInOrderOnTheMainThread) {
    engine::MainThread::Drain();  // binds this thread, clears what earlier tests left
    std::vector<std::string> ran;
    std::thread worker([&] {
        EXPECT_FALSE(engine::MainThread::IsMainThread());
        engine::MainThread::Post([&] { ran.push_back("worker"); });
    });
    // Joining before the next post fixes the order: "worker" is queued ahead of "main".
    worker.join();
    engine::MainThread::Post([&] {
        ran.push_back("main");
        EXPECT_TRUE(engine::MainThread::IsMainThread());
        engine::MainThread::Post([&] { ran.push_back("next frame"); });
    });

    // The job posted from inside the "main" job is left out: 2 run now, the nested 1 in the next
    // drain.
    EXPECT_EQ(engine::MainThread::Drain(), 2u);
    EXPECT_EQ(ran, (std::vector<std::string>{"worker", "main"}));
    EXPECT_EQ(engine::MainThread::Drain(), 1u);
    EXPECT_EQ(ran.back(), "next frame");
}

TEST(MainThread, AThrowingJobIsLoggedAndTheOthersStillRun) {
    engine::MainThread::Drain();
    bool after = false;
    engine_test::CapturedErrors errors;
    engine::MainThread::Post([] { throw std::runtime_error("broken job"); });
    engine::MainThread::Post([&] { after = true; });
    engine::MainThread::Drain();

    EXPECT_TRUE(after);
    ASSERT_EQ(errors.lines.size(), 1u);
    EXPECT_NE(errors.lines[0].find("broken job"), std::string::npos);
}

TEST(MainThread, DrainOffTheMainThreadIsRefused) {
    engine::MainThread::Drain();
    std::thread worker([] { EXPECT_THROW(engine::MainThread::Drain(), std::logic_error); });
    worker.join();
}

TEST(MainThread, WaitAndDrainBlocksUntilSomethingIsPosted) {
    engine::MainThread::Drain();
    bool ran = false;
    std::thread worker([&] { engine::MainThread::Post([&] { ran = true; }); });
    // The worker may post before or after this call begins; either way one job runs.
    EXPECT_EQ(engine::MainThread::WaitAndDrain(), 1u);
    worker.join();
    EXPECT_TRUE(ran);
}

}  // namespace
