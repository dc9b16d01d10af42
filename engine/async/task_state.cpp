/*
 * Moves a task once from pending to succeeded or faulted and tells whoever waits for it.
 * BeginCompletion takes the mutex, the caller stores the result or error, and EndCompletion
 * receives the lock and publishes the status. Threads blocked in Wait and callbacks left with
 * OnComplete are served from there.
 */
#include <stdexcept>

#include "engine/async/task.h"
#include "engine/async/task_pool.h"

namespace engine::detail {

void TaskStateBase::ThrowUnlessSucceeded() const {
    switch (status_.load(std::memory_order_acquire)) {
        case kPending:
            throw std::logic_error("Task::Result: the task has not finished");
        case kFaulted:
            std::rethrow_exception(error_);
        default:
            return;
    }
}

void TaskStateBase::SetException(std::exception_ptr error) {
    if (!error) throw std::invalid_argument("Task: the exception (error) is null");
    auto lock = BeginCompletion();
    error_ = std::move(error);
    EndCompletion(std::move(lock), kFaulted);
}

void TaskStateBase::Wait() {
    if (IsDone()) return;
    if (MainThread::IsMainThread()) {
        // The empty job wakes the main thread when the task finishes on another thread.
        OnComplete([] { MainThread::Post([] {}); });
        while (!IsDone()) {
            // In lock step the awaited result may be held for a later frame: hand it on now.
            if (TaskPool::ReleaseAll() > 0) continue;
            MainThread::WaitAndDrain();
        }
        return;
    }
    std::unique_lock lock(mutex_);
    done_.wait(lock, [this] { return IsDone(); });
}

void TaskStateBase::OnComplete(std::function<void()> callback) {
    {
        std::lock_guard lock(mutex_);
        // Checked under the mutex that completion holds, so a callback is either queued before
        // EndCompletion takes the list or finds the task done and runs below.
        if (!IsDone()) {
            callbacks_.push_back(std::move(callback));
            return;
        }
    }
    callback();
}

std::unique_lock<std::mutex> TaskStateBase::BeginCompletion() {
    std::unique_lock lock(mutex_);
    if (IsDone()) throw std::logic_error("TaskCompletionSource: the task is already completed");
    return lock;
}

void TaskStateBase::EndCompletion(std::unique_lock<std::mutex> lock, Status status) {
    // Stored after the result or error, with release order, so a thread that reads a done status
    // without the mutex sees them too.
    status_.store(status, std::memory_order_release);
    auto callbacks = std::move(callbacks_);
    callbacks_.clear();
    // Unlocked before the callbacks run, as one may call OnComplete on this same task, which locks
    // again.
    lock.unlock();
    done_.notify_all();
    for (auto& callback : callbacks) callback();
}

}  // namespace engine::detail
