#include "engine/async/task_pool.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

namespace engine {
namespace {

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
                if (jobs_.empty()) return;
                job = std::move(jobs_.front());
                jobs_.pop_front();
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

}  // namespace

std::size_t TaskPool::WorkerCount() {
    return std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
}

void TaskPool::Enqueue(std::function<void()> job) {
    static WorkerPool pool;
    pool.Enqueue(std::move(job));
}

}  // namespace engine
