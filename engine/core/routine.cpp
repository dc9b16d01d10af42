/*
 * Drives coroutine routines frame by frame. A co_await writes what it waits for into the routine's
 * promise and suspends; Tick compares that with the frame and the clocks and resumes the routines
 * whose wait is over. Start and StartChild adopt a coroutine and run it at once up to its first
 * wait, so Tick sees just what is left. Routines that end or are stopped while the scheduler lives
 * go through Finish, which destroys the coroutine and wakes the one awaiting it. Handles share a
 * status that outlives the promise, so they can still be asked about a routine that is gone.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/component.h"
#include "engine/core/internal/routine_scheduler.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

// The newest scheduler; each one restores its predecessor when destroyed, so they must be
// destroyed in reverse order of creation.
RoutineScheduler* g_scheduler = nullptr;

long long NextFrameNumber() { return Time::frameCount() + 1; }

// The 1e-9 absorbs rounding in summed frame times: ten steps of 0.1 add up to 0.9999999999999999,
// which still ends a wait until 1.0 instead of costing one more frame. A predicate is not called
// before its frame is reached.
bool IsWaitOver(const RoutineWait& wait, long long frame, double gameTime, double realTime) {
    switch (wait.kind) {
        case RoutineWait::Kind::Ready: return true;
        case RoutineWait::Kind::NextFrame: return frame >= wait.frame;
        case RoutineWait::Kind::GameTime: return frame >= wait.frame && gameTime + 1e-9 >= wait.until;
        case RoutineWait::Kind::RealTime: return frame >= wait.frame && realTime + 1e-9 >= wait.until;
        case RoutineWait::Kind::Predicate: return frame >= wait.frame && wait.predicate();
        case RoutineWait::Kind::Routine: return false;  // resumed when the awaited one ends
    }
    return false;
}

}  // namespace

// --- Routine ---

Routine& Routine::operator=(Routine&& other) noexcept {
    // Without this test a self-move would destroy the coroutine and then keep a handle to it.
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    // A routine that was never started is simply dropped.
    if (handle_) handle_.destroy();
}

// Returning false lets the awaiting routine go straight on: when there is no coroutine left to
// run, or when the child ended before its first wait.
bool Routine::await_suspend(std::coroutine_handle<RoutinePromise> awaiting) {
    Handle child = Release();
    if (!child) return false;
    // Taken before the child runs, because a child that ends at once is destroyed inside
    // StartChild and await_resume still needs its error.
    awaited_ = child.promise().status();
    return RoutineScheduler::Current().StartChild(awaiting.promise(), child);
}

void Routine::await_resume() const {
    if (awaited_ && awaited_->error) std::rethrow_exception(awaited_->error);
}

void RoutineHandle::await_suspend(std::coroutine_handle<RoutinePromise> awaiting) const {
    // await_ready has already let ended routines pass, so the status still points to a live
    // promise here.
    RoutineScheduler::Current().WaitFor(awaiting.promise(), *status_->promise);
}

void RoutineHandle::await_resume() const {
    if (status_ && status_->error) std::rethrow_exception(status_->error);
}

void RoutinePromise::unhandled_exception() {
    // Kept in the shared status, so a handle awaited after the failure still raises it.
    status_->error = std::current_exception();
    // A routine that another one awaits hands its error on; a routine on its own reports
    // it and ends, like any frame callback, and the game goes on.
    if (waiter_) return;
    try {
        // Rethrows the exception being handled, just to reach its type and message.
        throw;
    } catch (const std::exception& error) {
        LogError(std::string("A routine stopped on an error: ") + error.what());
    } catch (...) {
        LogError("A routine stopped on an unknown error.");
    }
}

// --- waits ---

void NextFrame::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    h.promise().wait() = {RoutineWait::Kind::NextFrame, NextFrameNumber(), 0, {}, nullptr};
}

void Seconds::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    // At game time 10.0 in frame 100, Seconds{0.5f} gives frame 101 and time 10.5, and both must
    // be reached. Zero or negative seconds therefore still wait for the next frame.
    h.promise().wait() = {RoutineWait::Kind::GameTime, NextFrameNumber(),
                          Time::timeAsDouble() + static_cast<double>(seconds), {}, nullptr};
}

void RealSeconds::await_suspend(std::coroutine_handle<RoutinePromise> h) const {
    h.promise().wait() = {RoutineWait::Kind::RealTime, NextFrameNumber(),
                          Time::unscaledTimeAsDouble() + static_cast<double>(seconds), {}, nullptr};
}

void Until::await_suspend(std::coroutine_handle<RoutinePromise> h) {
    // Uses the current frame, not the next, so a routine that suspends before this frame's Tick
    // can be checked in it. await_ready has already found the predicate false once.
    h.promise().wait() = {RoutineWait::Kind::Predicate, Time::frameCount(), 0, std::move(predicate),
                          nullptr};
}

// --- scheduler ---

RoutineScheduler::RoutineScheduler() : previous_(g_scheduler) { g_scheduler = this; }

// Destroys what is left without resuming it or waking its waiters.
RoutineScheduler::~RoutineScheduler() {
    for (RoutinePromise* promise : slots_) {
        if (!promise) continue;
        promise->status_->running = false;
        promise->status_->promise = nullptr;
        // The component may outlive the scheduler and must not keep a pointer to a destroyed
        // promise.
        if (promise->owner_) std::erase(promise->owner_->routines_, promise);
        Routine::Handle::from_promise(*promise).destroy();
    }
    g_scheduler = previous_;
}

RoutineScheduler& RoutineScheduler::Current() {
    if (!g_scheduler) throw NullReferenceException("No engine is running: routines cannot start.");
    return *g_scheduler;
}

// Enters the promise in three places: the status for handles, slots_ for Tick, and the owner's
// list for StopAll. Finish undoes all three, using slot_ to find the entry without a search.
RoutinePromise& RoutineScheduler::Adopt(Component* owner, Routine::Handle handle) {
    RoutinePromise& promise = handle.promise();
    promise.owner_ = owner;
    promise.status_->promise = &promise;
    promise.slot_ = static_cast<int>(slots_.size());
    slots_.push_back(&promise);
    owner->routines_.push_back(&promise);
    ++running_;
    return promise;
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    Routine::Handle handle = routine.Release();
    if (!handle) return {};
    RoutinePromise& promise = Adopt(owner, handle);
    // Made before the first run: the routine may end in Resume, and its promise is then gone while
    // the status lives on.
    RoutineHandle result(promise.status_);
    Resume(promise);
    return result;
}

bool RoutineScheduler::StartChild(RoutinePromise& parent, Routine::Handle child) {
    if (!child) return false;
    RoutinePromise& promise = Adopt(parent.owner_, child);
    auto status = promise.status_;
    promise.waiter_ = &parent;  // set before it runs, so a failure goes to the parent
    // The parent is still marked Ready here, so a child that ends at once does not resume it from
    // Finish; the return value tells it to go on.
    Resume(promise);
    if (!status->running) return false;  // ended at once: the parent goes straight on
    WaitFor(parent, promise);
    return true;
}

// Links both ways. Finish resumes a waiter only when its wait still names the routine that ended.
void RoutineScheduler::WaitFor(RoutinePromise& waiter, RoutinePromise& target) {
    waiter.wait_ = {RoutineWait::Kind::Routine, 0, 0, {}, &target};
    target.waiter_ = &waiter;
}

void RoutineScheduler::Resume(RoutinePromise& promise) {
    auto handle = Routine::Handle::from_promise(promise);
    promise.wait_.kind = RoutineWait::Kind::Ready;
    // While this is set, Stop and StopAll only mark the routine, since a running coroutine must
    // not be destroyed. The mark is acted on below, once it has suspended.
    promise.resuming_ = true;
    handle.resume();
    promise.resuming_ = false;
    // May destroy the promise, so callers must not touch it after Resume without checking a status
    // they hold.
    if (handle.done() || promise.stopped_) Finish(promise);
}

void RoutineScheduler::Finish(RoutinePromise& promise) {
    RoutinePromise* waiter = promise.waiter_;
    const bool waiter_waits = waiter && waiter->wait_.kind == RoutineWait::Kind::Routine &&
                              waiter->wait_.child == &promise;
    // The routine this one awaits goes on alone.
    if (promise.wait_.kind == RoutineWait::Kind::Routine && promise.wait_.child) {
        // Cuts the link back, or the child would later reach for a waiter that no longer exists.
        promise.wait_.child->waiter_ = nullptr;
    }
    promise.status_->running = false;
    promise.status_->promise = nullptr;
    if (promise.owner_) std::erase(promise.owner_->routines_, &promise);
    // The slot is emptied, not erased, because Tick may be walking the list by index.
    slots_[static_cast<size_t>(promise.slot_)] = nullptr;
    ++freeSlots_;
    --running_;
    // The promise lives inside the coroutine, so this frees it too; what is needed of the waiter
    // was read above.
    Routine::Handle::from_promise(promise).destroy();

    // Done for a stopped waiter as well, whose own Finish would otherwise follow this pointer to
    // the destroyed child.
    if (waiter_waits) waiter->wait_.child = nullptr;
    if (waiter_waits && !waiter->stopped_) {
        // An empty wait is Ready, so the next Tick resumes the waiter if it is not resumed here.
        waiter->wait_ = {};
        // Inside a frame's routine pass the waiter goes on at once; otherwise (the awaited
        // routine was stopped from a frame callback) it goes on in the next pass.
        if (!waiter->resuming_ && ticking_) Resume(*waiter);
    }
}

// Does nothing for a handle that is empty or whose routine has ended. A routine awaiting the
// stopped one goes on without an error.
void RoutineScheduler::Stop(const RoutineHandle& handle) {
    if (!handle.status_ || !handle.status_->promise) return;
    RoutinePromise& promise = *handle.status_->promise;
    if (promise.stopped_) return;
    promise.stopped_ = true;
    // A routine that is running right now is cleaned up when it next suspends.
    if (!promise.resuming_) Finish(promise);
}

void RoutineScheduler::StopAll(Component* owner) {
    // A copy, because Finish erases from the owner's list.
    const std::vector<RoutinePromise*> routines = owner->routines_;
    // All are marked before the first is finished, so ending one does not resume another of the
    // same component that awaits it.
    for (RoutinePromise* promise : routines) promise->stopped_ = true;
    for (RoutinePromise* promise : routines) {
        if (!promise->resuming_ && std::find(owner->routines_.begin(), owner->routines_.end(),
                                             promise) != owner->routines_.end()) {
            Finish(*promise);
        }
    }
}

void RoutineScheduler::Tick(long long frame, double gameTime, double realTime) {
    ticking_ = true;
    // Routines started during the pass land beyond this count. They have already run to their
    // first wait and are first checked in the next Tick.
    const size_t count = slots_.size();
    for (size_t i = 0; i < count; ++i) {
        RoutinePromise* promise = slots_[i];
        if (!promise || promise->resuming_) continue;
        if (IsWaitOver(promise->wait_, frame, gameTime, realTime)) Resume(*promise);
    }
    ticking_ = false;
    // Only after the pass, since closing gaps moves entries to other indices.
    Compact();
}

void RoutineScheduler::Compact() {
    // Close the gaps once they make up a large part of the list; order is kept.
    if (freeSlots_ < 64 || freeSlots_ * 2 < slots_.size()) return;
    // With 64 free slots a list of 128 is closed up, while one of 200 is left alone. Writing in
    // place works because next never passes the entry being read, and slot_ must follow each move
    // for Finish to clear the right one.
    size_t next = 0;
    for (RoutinePromise* promise : slots_) {
        if (!promise) continue;
        promise->slot_ = static_cast<int>(next);
        slots_[next++] = promise;
    }
    slots_.resize(next);
    freeSlots_ = 0;
}

}  // namespace engine
