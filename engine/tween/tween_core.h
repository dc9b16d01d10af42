#pragma once
// The timeline every tween shares: a delay, the length of one loop, a number of loops
// that restart or go back and forth (yoyo), an easing curve, the play state and the
// callbacks. Tweeners (one value) and sequences (many tweens on one timeline) say how a
// point of the timeline is shown. Game code holds tweens through engine::Tween handles.

#include <functional>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/tween/ease.h"

namespace engine {

enum class LoopType {
    Restart,  // every loop runs from the start again
    Yoyo,     // every other loop runs backwards
};

class TweenCore {
public:
    TweenCore(double duration, Ease ease);
    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // --- setup ---
    void SetEase(Ease ease) { ease_ = ease; }
    // loops: how many times the timeline runs, -1 for ever. Bad values are std::out_of_range.
    void SetLoops(int loops, LoopType type);
    void SetDelay(double seconds);
    void SetAutoKill(bool autoKill) { autoKill_ = autoKill; }
    void SetRealTime(bool realTime) { realTime_ = realTime; }
    // The tween ends, untouched and without callbacks, once this object is destroyed.
    void AddLink(const Object& object) { AddLink(object.lifeToken()); }

    void SetOnUpdate(std::function<void()> callback) { Callbacks().onUpdate = std::move(callback); }
    void SetOnComplete(std::function<void()> callback) { Callbacks().onComplete = std::move(callback); }
    // Called at the end of every loop.
    void SetOnStepComplete(std::function<void()> callback) { Callbacks().onStepComplete = std::move(callback); }

    // --- control ---
    void Play();
    void Pause() { playing_ = false; }
    // Back to the start values, then playing; without the delay when includeDelay is false.
    void Restart(bool includeDelay);
    // Jumps to the end: final values, the callbacks on the way. Nothing for endless loops.
    void Complete();
    void Kill(bool complete);

    // Lets go of the callbacks (and a sequence of its tweens' callbacks) once the tween can
    // no longer run: a callback holding a handle to its own tween would keep it alive.
    virtual void ReleaseCallbacks() { callbacks_.reset(); }

    // Moves a playing top-level tween on by dt seconds; the tween manager calls this.
    void Advance(double dt);
    // Shows the timeline at this time (seconds from the start, delay included).
    void MoveTo(double time);

    // --- state ---
    bool killed() const { return killed_; }
    bool playing() const { return playing_; }
    bool complete() const { return complete_; }
    bool started() const { return started_; }
    bool realTime() const { return realTime_; }
    bool nested() const { return nested_; }
    int loops() const { return loops_; }
    long long completedLoops() const;
    double delay() const { return delay_; }
    double duration() const { return duration_; }
    // Delay plus every loop; infinite for endless loops. A tween of no length has nothing
    // to repeat.
    double Span() const {
        if (duration_ <= 0) return delay_;
        return loops_ < 0 ? std::numeric_limits<double>::infinity() : delay_ + duration_ * loops_;
    }
    double elapsed() const { return elapsed_; }
    // False once any linked object (the target, for a tweener) has been destroyed.
    bool LinksAlive() const { return (!link_ || link_->alive) && (moreLinks_.empty() || MoreLinksAlive()); }

    // Hands this tween to a sequence: its timeline is now driven from there, for good.
    void MarkNested() { nested_ = true; }

protected:
    // Reads the start values, the first time the timeline shows a point past the delay.
    virtual void Startup() {}
    // Shows the timeline at eased progress `eased` of loop `loop`, coming from loop
    // `previousLoop`.
    virtual void Render(long long previousLoop, long long loop, float eased) = 0;
    // Puts back what the tween showed at its very start, without running any callback.
    virtual void Rewind() { Render(loop_, 0, 0.0f); }
    virtual void OnKilled() {}
    void MarkKilled();

    LoopType loopType() const { return loopType_; }
    void ExtendDuration(double duration) {
        duration_ = duration;
        inverseDuration_ = duration > 0 ? 1 / duration : 0;
    }
    // A sequence ends with any object its tweens are linked to.
    void AddLinksOf(const TweenCore& other);

private:
    struct CallbackSet {
        std::function<void()> onUpdate;
        std::function<void()> onComplete;
        std::function<void()> onStepComplete;
    };

    CallbackSet& Callbacks() {
        if (!callbacks_) callbacks_ = std::make_unique<CallbackSet>();
        return *callbacks_;
    }
    void AddLink(std::shared_ptr<LifeToken> token);
    bool MoreLinksAlive() const;
    void Fire(std::function<void()> CallbackSet::*which) {
        if (callbacks_ && !killed_ && (*callbacks_).*which) ((*callbacks_).*which)();
    }

    // What every step reads comes first, to keep a step within few cache lines.
    double duration_ = 0;
    double inverseDuration_ = 0;  // a step multiplies rather than divides
    double delay_ = 0;
    double elapsed_ = 0;
    long long loop_ = 0;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    Ease ease_;
    bool autoKill_ = true;
    bool realTime_ = false;
    bool playing_ = true;
    bool started_ = false;
    bool moved_ = false;
    bool complete_ = false;
    bool killed_ = false;
    bool nested_ = false;
    std::shared_ptr<LifeToken> link_;  // most tweens have one link, their target
    std::vector<std::shared_ptr<LifeToken>> moreLinks_;
    std::unique_ptr<CallbackSet> callbacks_;  // made when the first one is set: most tweens have none
};

}  // namespace engine
