/*
 * Jobs from any thread collect in one process-wide vector behind a mutex; the bound thread takes
 * the whole vector in one swap and runs it after unlocking. Both draining calls first claim or
 * check the main thread's id, then share the same runner. The id is an atomic kept apart from the
 * job list, so asking which thread is main does not take the mutex.
 */
#include "engine/async/main_thread.h"

#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"

namespace engine {
namespace {

struct Queue {
    std::mutex mutex;
    std::condition_variable posted;
    std::vector<std::function<void()>> jobs;
    std::atomic<std::thread::id> main_id{};
};

// Built on first use, so it exists before any worker that posts to it and outlives it.
Queue& TheQueue() {
    static Queue queue;
    return queue;
}

void BindIfUnbound(Queue& queue, const char* operation) {
    std::thread::id unbound{};
    // Succeeds only while the id is still the default one, which no running thread has, so when
    // two threads race for the first drain one wins and the other throws below.
    queue.main_id.compare_exchange_strong(unbound, std::this_thread::get_id());
    if (queue.main_id.load() != std::this_thread::get_id()) {
        throw std::logic_error(std::string(operation) + ": called off the main thread");
    }
}

void RunLogged(const std::function<void()>& job) {
    try {
        job();
    } catch (const std::exception& e) {
        LogError(std::string("MainThread::Drain: a posted job threw: ") + e.what());
    } catch (...) {
        LogError("MainThread::Drain: a posted job threw an unknown exception");
    }
}

std::size_t RunAll(std::vector<std::function<void()>> jobs) {
    for (const auto& job : jobs) RunLogged(job);
    return jobs.size();
}

}  // namespace

void MainThread::Post(std::function<void()> job) {
    Queue& queue = TheQueue();
    {
        std::lock_guard lock(queue.mutex);
        queue.jobs.push_back(std::move(job));
    }
    queue.posted.notify_one();
}

std::size_t MainThread::Drain() {
    Queue& queue = TheQueue();
    BindIfUnbound(queue, "MainThread::Drain");
    std::vector<std::function<void()>> jobs;
    {
        std::lock_guard lock(queue.mutex);
        // Leaves the shared vector empty, so a job that posts neither deadlocks on the mutex nor
        // grows the vector being iterated: with two jobs queued and the first posting a third,
        // this call returns 2.
        jobs.swap(queue.jobs);
    }
    return RunAll(std::move(jobs));
}

std::size_t MainThread::WaitAndDrain() {
    Queue& queue = TheQueue();
    BindIfUnbound(queue, "MainThread::WaitAndDrain");
    std::vector<std::function<void()>> jobs;
    {
        std::unique_lock lock(queue.mutex);
        queue.posted.wait(lock, [&] { return !queue.jobs.empty(); });
        jobs.swap(queue.jobs);
    }
    return RunAll(std::move(jobs));
}

void MainThread::BindToCurrentThread() { TheQueue().main_id = std::this_thread::get_id(); }

bool MainThread::IsMainThread() { return TheQueue().main_id.load() == std::this_thread::get_id(); }

}  // namespace engine
