#pragma once
// Handles to tweens: what game code keeps and configures. A handle is cheap to copy; all
// copies name the same tween. An empty handle (default-made) reads as not active and done;
// setting up or controlling through it is a NullReferenceException.
//
//   engine::Tween t = engine::Tweens::LocalMove(transform, {0, 5, 0}, 0.5f)
//                         .SetEase(engine::Ease::OutQuart)
//                         .OnComplete([] { ... });
//   co_await t;  // in a routine: resumes once the tween has completed or was killed
//
// A new tween plays from the next frame on. Once complete it is killed, unless auto-kill
// was turned off, in which case it stays, complete, until restarted or killed. Killing a
// killed tween, or playing a complete one, does nothing.

#include <functional>
#include <memory>

#include "engine/core/object.h"
#include "engine/tween/ease.h"
#include "engine/tween/tween_core.h"

namespace engine {

class Tween {
public:
    Tween() = default;
    explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

    explicit operator bool() const { return core_ != nullptr; }

    // --- setup ---
    Tween& SetEase(Ease ease);
    // loops: how many times it runs (yoyo: every other run backwards); -1 for endless
    // loops. std::out_of_range for 0 or below -1, as for a negative delay.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetDelay(float seconds);
    Tween& SetAutoKill(bool autoKill);
    // Real (unscaled) time instead of game time.
    Tween& SetRealTime(bool realTime = true);
    // Ends the tween, without touching anything, once the object is destroyed; for
    // tweens whose callbacks reach into an object.
    Tween& SetLink(const Object& object);
    Tween& OnComplete(std::function<void()> callback);
    Tween& OnUpdate(std::function<void()> callback);
    Tween& OnStepComplete(std::function<void()> callback);

    // --- control (not for a tween inside a sequence: the sequence drives it) ---
    void Play();
    void Pause();
    void Restart(bool includeDelay = true);
    // To the end at once, with its callbacks. Nothing for endless loops.
    void Complete();
    void Kill(bool complete = false);

    // --- state ---
    bool IsActive() const { return core_ && !core_->killed(); }
    // Active, not paused and not complete (inside a sequence: ask the sequence).
    bool IsPlaying() const { return IsActive() && core_->playing() && !core_->complete(); }
    bool IsComplete() const { return core_ && core_->complete(); }
    // Complete or killed: what a routine that awaits the tween waits for.
    bool IsDone() const { return !IsActive() || IsComplete(); }
    int CompletedLoops() const;
    // Seconds: one loop, or all loops with the delay (infinite for endless loops).
    float Duration(bool includeLoops = true) const;
    float Elapsed() const;

    const std::shared_ptr<TweenCore>& core() const { return core_; }

protected:
    TweenCore& Core() const;
    TweenCore& Controllable() const;
    TweenCore& Unstarted(const char* what) const;

    std::shared_ptr<TweenCore> core_;
};

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<SequenceCore> core);

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    SequenceCore& Timeline() const;
};

}  // namespace engine
