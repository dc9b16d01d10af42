/*
 * Runs jobs on a few worker threads fed from one locked queue, and can hold results back until
 * they are asked for. A plain job goes from Enqueue to a worker, which runs it to the end. A held
 * job is split in two: a worker does the work and marks it finished, and the release half runs
 * later on the thread that calls ReleaseDue or ReleaseAll, in starting order. Neither mutex is
 * locked while a work or release function runs.
 */
#include "engine/async/task_pool.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

std::atomic<bool> g_lockstep{false};
std::atomic<int64_t> g_workerDelayMs{0};

class WorkerPool {
public:
    WorkerPool() {
        // Jobs post to the main thread; touching its queue first makes it outlive us.
        MainThread::IsMainThread();
        for (std::size_t i = 0; i < TaskPool::WorkerCount(); ++i) {
            workers_.emplace_back([this] { Work(); });
        }
    }

    // Jobs already queued still run, so no task that was handed out is left pending.
    ~WorkerPool() {
        {
            std::lock_guard lock(mutex_);
            stopping_ = true;
        }
        wake_.notify_all();
        for (auto& worker : workers_) worker.join();
    }

    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    void Enqueue(std::function<void()> job) {
        {
            std::lock_guard lock(mutex_);
            jobs_.push_back(std::move(job));
        }
        wake_.notify_one();
    }

private:
    void Work() {
        for (;;) {
            std::function<void()> job;
            {
                std::unique_lock lock(mutex_);
                wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
                // The wait ends with an empty queue only when stopping, so a worker leaves once
                // the backlog is drained, not as soon as stopping_ is set.
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
            }
            if (const int64_t delay = g_workerDelayMs.load()) {
                std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            }
            // Jobs come from Run, which catches everything fn throws.
            job();
        }
    }

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<std::function<void()>> jobs_;
    bool stopping_ = false;
    std::vector<std::thread> workers_;
};

WorkerPool& Pool() {
    static WorkerPool pool;
    return pool;
}

// Work whose result waits for its frame (lock step). A job is due at the first release
// after the frame that started it.
class HeldResults {
public:
    // The job joins held_ before a worker can get it, so the list keeps starting order however the
    // workers finish.
    void Add(std::function<void()> work, std::function<void()> release) {
        auto job = std::make_shared<Job>();
        job->release = std::move(release);
        {
            std::lock_guard lock(mutex_);
            job->generation = generation_;
            held_.push_back(job);
        }
        Pool().Enqueue([this, job, work = std::move(work)] {
            work();
            {
                std::lock_guard lock(mutex_);
                job->finished = true;
            }
            finished_.notify_all();
        });
    }

    std::size_t Release(bool all) {
        std::size_t released = 0;
        std::unique_lock lock(mutex_);
        // The counter moves on before anything is released: a job stamped 0 is due at the first
        // call (due = 0), while one started by a release during that call is stamped 1 and waits
        // for the next. With all set the counter stays put, and such new jobs go out in the same
        // loop.
        const uint64_t due = all ? UINT64_MAX : generation_++;
        while (!held_.empty() && held_.front()->generation <= due) {
            const std::shared_ptr<Job> job = held_.front();
            // Waits for the oldest job even when later ones are done, which keeps the order; the
            // wait frees the mutex so the worker can set finished.
            finished_.wait(lock, [&job] { return job->finished; });
            held_.pop_front();
            // The release completes a task, whose continuations may start more work.
            lock.unlock();
            job->release();
            ++released;
            lock.lock();
        }
        return released;
    }

private:
    struct Job {
        std::function<void()> release;
        uint64_t generation = 0;
        bool finished = false;
    };

    std::mutex mutex_;
    std::condition_variable finished_;
    std::deque<std::shared_ptr<Job>> held_;
    uint64_t generation_ = 0;
};

HeldResults& Held() {
    static HeldResults held;
    return held;
}

}  // namespace

bool TaskPool::lockstep() { return g_lockstep.load(); }

void TaskPool::SetLockstep(bool on) { g_lockstep.store(on); }

std::size_t TaskPool::ReleaseDue() { return Held().Release(false); }

std::size_t TaskPool::ReleaseAll() { return Held().Release(true); }

void TaskPool::SetWorkerDelay(std::chrono::milliseconds delay) { g_workerDelayMs.store(delay.count()); }

std::size_t TaskPool::WorkerCount() {
    // hardware_concurrency may return 0 when the count is unknown, which gives 1 worker; 16 gives
    // 4.
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

void TaskPool::Enqueue(std::function<void()> job) { Pool().Enqueue(std::move(job)); }

void TaskPool::EnqueueHeld(std::function<void()> work, std::function<void()> release) {
    Held().Add(std::move(work), std::move(release));
}

}  // namespace engine
