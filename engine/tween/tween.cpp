/*
 * Forwards handle calls to the shared tween core, most of them after a check. Core asks for a
 * non-empty handle, Controllable also refuses a tween inside a sequence, and Unstarted refuses a
 * started one too. Setters inherited from Tween return Tween&, so a chain on a Sequence must add
 * its tweens before calling them.
 */
#include "engine/tween/tween.h"

#include <stdexcept>
#include <string>

#include "engine/core/errors.h"
#include "engine/tween/internal/sequence_core.h"

namespace engine {

TweenCore& Tween::Core() const {
    if (!core_) throw NullReferenceException("The tween handle is empty.");
    return *core_;
}

// Nesting is never undone, so once a tween joins a sequence this throws for good, through every
// handle to it.
TweenCore& Tween::Controllable() const {
    TweenCore& core = Core();
    if (core.nested()) {
        throw std::logic_error("A tween inside a sequence is played, paused and killed by the sequence.");
    }
    return core;
}

TweenCore& Tween::Unstarted(const char* what) const {
    TweenCore& core = Core();
    if (core.nested() || core.started()) {
        throw std::logic_error(std::string(what) + " is set before the tween starts and before it joins a sequence.");
    }
    return core;
}

// Needs only a core, so the curve can be set mid-run or inside a sequence.
Tween& Tween::SetEase(Ease ease) {
    Core().SetEase(ease);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    Unstarted("The loop count").SetLoops(loops, type);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    Unstarted("The delay").SetDelay(seconds);
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    Core().SetAutoKill(autoKill);
    return *this;
}

// Allowed after the start, as the manager reads the flag at each step to pick the delta, for
// top-level tweens only.
Tween& Tween::SetRealTime(bool realTime) {
    Controllable().SetRealTime(realTime);
    return *this;
}

Tween& Tween::SetLink(const Object& object) {
    Unstarted("A link").AddLink(object);
    return *this;
}

// A second call replaces the first callback.
Tween& Tween::OnComplete(std::function<void()> callback) {
    Core().SetOnComplete(std::move(callback));
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    Core().SetOnUpdate(std::move(callback));
    return *this;
}

Tween& Tween::OnStepComplete(std::function<void()> callback) {
    Core().SetOnStepComplete(std::move(callback));
    return *this;
}

void Tween::Play() { Controllable().Play(); }
void Tween::Pause() { Controllable().Pause(); }
void Tween::Restart(bool includeDelay) { Controllable().Restart(includeDelay); }
void Tween::Complete() { Controllable().Complete(); }
void Tween::Kill(bool complete) { Controllable().Kill(complete); }

int Tween::CompletedLoops() const { return core_ ? static_cast<int>(core_->completedLoops()) : 0; }

// A 1 s delay and three loops of 2 s give 7, or 2 without loops.
float Tween::Duration(bool includeLoops) const {
    const TweenCore& core = Core();
    return static_cast<float>(includeLoops ? core.Span() : core.duration());
}

float Tween::Elapsed() const { return static_cast<float>(Core().elapsed()); }

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

// The unchecked cast relies on the constructor, which takes nothing but a SequenceCore.
SequenceCore& Sequence::Timeline() const { return static_cast<SequenceCore&>(Core()); }

Sequence& Sequence::Append(const Tween& tween) {
    Timeline().Append(tween.core());
    return *this;
}

// After appending tweens of 2 s and 1 s, a joined one starts at 2, beside the second.
Sequence& Sequence::Join(const Tween& tween) {
    Timeline().Join(tween.core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    Timeline().Insert(at, tween.core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    Timeline().AppendInterval(seconds);
    return *this;
}

// The callback's point is the end as it stands now; tweens appended later come after it.
Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    Timeline().AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback) {
    Timeline().InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace engine
