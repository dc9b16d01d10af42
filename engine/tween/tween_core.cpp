/*
 * Turns a time on the timeline into a loop number and an eased progress, and hands both to the
 * derived class's Render. Advance and Complete both lead to MoveTo, which runs Startup once,
 * renders, then fires the callbacks, so a callback finds the new value already shown. A killed
 * tween never runs again, while a completed one that was not killed can be restarted.
 */
#include "engine/tween/tween_core.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

// Frame times add up with rounding noise, and durations come as floats (0.6f is a hair
// over 0.6): a time this close to a loop's end counts as there.
constexpr double kTimeTolerance = 1e-5;

}  // namespace

TweenCore::TweenCore(double duration, Ease ease) : ease_(ease) {
    // Written as a negation so that NaN is refused too.
    if (!(duration >= 0)) {
        throw std::out_of_range("duration: a tween lasts 0 seconds or more, not " + std::to_string(duration));
    }
    ExtendDuration(duration);
}

void TweenCore::SetLoops(int loops, LoopType type) {
    if (loops == 0 || loops < -1) {
        throw std::out_of_range("loops: 1 or more, or -1 for endless loops, not " + std::to_string(loops));
    }
    loops_ = loops;
    loopType_ = type;
}

void TweenCore::SetDelay(double seconds) {
    if (!(seconds >= 0)) throw std::out_of_range("delay: 0 seconds or more, not " + std::to_string(seconds));
    delay_ = seconds;
}

long long TweenCore::completedLoops() const {
    // On completion loop_ stays at the last index, 2 for three loops, so the count comes from
    // loops_.
    if (complete_) return duration_ > 0 ? loops_ : 1;
    return loop_;
}

bool TweenCore::MoreLinksAlive() const {
    for (const auto& token : moreLinks_) {
        if (!token->alive) return false;
    }
    return true;
}

void TweenCore::AddLink(std::shared_ptr<LifeToken> token) {
    if (!link_) {
        link_ = std::move(token);
    } else {
        moreLinks_.push_back(std::move(token));
    }
}

void TweenCore::AddLinksOf(const TweenCore& other) {
    if (other.link_) AddLink(other.link_);
    for (const auto& token : other.moreLinks_) AddLink(token);
}

void TweenCore::Play() {
    if (!killed_ && !complete_) playing_ = true;
}

void TweenCore::Restart(bool includeDelay) {
    if (killed_) return;
    if (!LinksAlive()) {
        MarkKilled();
        return;
    }
    // Rewind passes the old loop_ to Render, so it must run before the reset below.
    if (started_) Rewind();
    elapsed_ = includeDelay ? 0 : delay_;
    loop_ = 0;
    complete_ = false;
    moved_ = false;
    playing_ = true;
}

void TweenCore::Complete() {
    if (killed_ || std::isinf(Span())) return;
    if (!LinksAlive()) {
        MarkKilled();
        return;
    }
    MoveTo(Span());
}

void TweenCore::Kill(bool complete) {
    if (killed_) return;
    if (complete) Complete();
    MarkKilled();
}

void TweenCore::MarkKilled() {
    if (killed_) return;
    killed_ = true;
    playing_ = false;
    OnKilled();
}

void TweenCore::Advance(double dt) {
    if (killed_ || !playing_ || complete_) return;
    MoveTo(elapsed_ + dt);
}

void TweenCore::MoveTo(double time) {
    const double span = Span();
    time = std::clamp(time, 0.0, span);
    if (span - time < kTimeTolerance) time = span;
    // A repeated time shows nothing new; moved_ lets the first call through even at 0, where
    // elapsed_ already stands.
    if (moved_ && time == elapsed_) return;
    moved_ = true;
    elapsed_ = time;
    if (time < delay_ && !started_) return;  // still waiting to begin
    if (!started_) {
        started_ = true;
        Startup();
    }

    const double local = std::max(0.0, time - delay_);
    long long loop = 0;
    double progress = 1;  // of the current loop
    if (duration_ > 0) {
        // With a duration of 2 and 3 loops, local 2.5 gives 1.25: loop 1 at progress 0.25. Local 6
        // gives loop 3, capped below to loop 2 at progress 1.
        const double loops = local * inverseDuration_;
        loop = static_cast<long long>(loops);  // local is never negative: this is the floor
        progress = loops - static_cast<double>(loop);
        if ((1 - progress) * duration_ < kTimeTolerance) {
            ++loop;
            progress = 0;
        }
        if (loops_ > 0 && loop >= loops_) {
            loop = loops_ - 1;
            progress = 1;
        }
    }
    // Loop 1 at 0.25 becomes 0.75, and a yoyo of two loops ends at progress 0.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) progress = 1 - progress;

    const long long previousLoop = loop_;
    loop_ = loop;
    Render(previousLoop, loop, Eased(ease_, static_cast<float>(progress)));
    // Fires once per loop boundary crossed, and not at all when moving back. The last loop is
    // reported further down: a jump from the start to the end of 3 loops fires twice here and once
    // there.
    for (long long l = previousLoop; l < loop; ++l) Fire(&CallbackSet::onStepComplete);
    Fire(&CallbackSet::onUpdate);

    const bool reachedEnd = time >= span;
    if (!reachedEnd) {
        complete_ = false;
        return;
    }
    if (complete_ || killed_) return;
    complete_ = true;
    Fire(&CallbackSet::onStepComplete);
    Fire(&CallbackSet::onComplete);
    // Unless the callback restarted it.
    if (complete_ && autoKill_ && !nested_) MarkKilled();
}

}  // namespace engine
