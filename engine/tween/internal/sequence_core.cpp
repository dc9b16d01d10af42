/*
 * Plays tweens and callbacks along one timeline. While it is being built, Add keeps entries_
 * sorted by start time and the duration long enough; CheckOpen refuses additions once the sequence
 * is started, killed or nested. Render then turns loop numbers and an eased share into calls of
 * Seek, which moves cursor_ and carries the entries along. atFreshStart_ tells Seek that a run
 * begins at the cursor, so callbacks lying exactly there still fire.
 */
#include "engine/tween/internal/sequence_core.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine {
namespace {

void CheckTime(double at, const char* what) {
    // Written as a negation so that NaN is refused too.
    if (!(at >= 0)) throw std::out_of_range(std::string(what) + ": 0 seconds or more, not " + std::to_string(at));
}

}  // namespace

SequenceCore::~SequenceCore() {
    // A tween inside a sequence cannot run without it.
    for (auto& entry : entries_) {
        if (entry.tween) entry.tween->Kill(false);
    }
}

void SequenceCore::CheckOpen() const {
    if (killed()) throw std::logic_error("The sequence was killed: nothing can be added to it.");
    if (started()) throw std::logic_error("The sequence has started: nothing can be added to it any more.");
    if (nested()) throw std::logic_error("The sequence is inside another one: build it before adding it there.");
}

void SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) { Insert(duration(), tween); }

// lastStart_ is the start of the latest tween or interval; callbacks do not move it. After
// appending 2 s and then 1 s to an empty sequence, Join starts at 2.
void SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) { Insert(lastStart_, tween); }

// The checks come before MarkNested, so a refused tween is left unmarked. CheckOpen also refuses a
// nested sequence, so an inner one cannot take in the sequence that holds it.
void SequenceCore::Insert(double at, const std::shared_ptr<TweenCore>& tween) {
    CheckOpen();
    CheckTime(at, "at");
    if (!tween) throw std::invalid_argument("tween: the handle is empty");
    if (tween.get() == this) throw std::invalid_argument("tween: a sequence cannot hold itself");
    if (tween->nested()) throw std::invalid_argument("tween: it is already inside a sequence");
    if (tween->killed() || tween->started()) {
        throw std::invalid_argument("tween: only a tween that has not run yet can join a sequence");
    }
    if (std::isinf(tween->Span())) throw std::invalid_argument("tween: a tween with endless loops cannot be nested");
    tween->MarkNested();
    AddLinksOf(*tween);
    lastStart_ = at;
    Add({at, tween, nullptr});
}

void SequenceCore::AppendInterval(double seconds) {
    CheckOpen();
    CheckTime(seconds, "seconds");
    lastStart_ = duration();
    ExtendDuration(duration() + seconds);
}

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(duration(), std::move(callback)); }

void SequenceCore::InsertCallback(double at, std::function<void()> callback) {
    CheckOpen();
    CheckTime(at, "at");
    if (!callback) throw std::invalid_argument("callback: empty");
    Add({at, nullptr, std::move(callback)});
}

void SequenceCore::Add(Entry entry) {
    const double end = entry.at + (entry.tween ? entry.tween->Span() : 0);
    // upper_bound places an entry after those with the same start, so ties play forward in the
    // order they were added.
    const auto after = std::upper_bound(entries_.begin(), entries_.end(), entry.at,
                                        [](double at, const Entry& e) { return at < e.at; });
    entries_.insert(after, std::move(entry));
    ExtendDuration(std::max(duration(), end));
}

// With Yoyo and a duration of 3, loop 0 runs from 0 to 3 and loop 1 from 3 back to 0, so the legs
// join without a jump.
double SequenceCore::LegStart(long long loop) const {
    return loopType() == LoopType::Yoyo && loop % 2 == 1 ? duration() : 0;
}

double SequenceCore::LegEnd(long long loop) const {
    return loopType() == LoopType::Yoyo && loop % 2 == 1 ? 0 : duration();
}

void SequenceCore::Render(long long previousLoop, long long loop, float eased) {
    // Loops passed within one step still run to their ends, so their callbacks and tweens
    // are not skipped; a restarting loop jumps back to 0 silently.
    if (loop > previousLoop) {
        // A restarting 3 s sequence going from loop 0 to 2 seeks 3, 0, 3, 0 and then its final
        // place.
        for (long long l = previousLoop; l < loop; ++l) {
            Seek(LegEnd(l), true);
            if (killed()) return;
            if (LegStart(l + 1) != LegEnd(l)) {
                Seek(LegStart(l + 1), false);
                atFreshStart_ = true;
            }
        }
    } else {
        for (long long l = previousLoop; l > loop; --l) {
            Seek(LegStart(l), true);
            if (killed()) return;
            if (LegEnd(l - 1) != LegStart(l)) Seek(LegEnd(l - 1), false);
        }
    }
    Seek(static_cast<double>(eased) * duration(), true);
}

void SequenceCore::Rewind() {
    Seek(0, false);
    // Set after Seek, which clears it.
    atFreshStart_ = true;
}

// entries_ itself is left whole, because a callback may kill the sequence while Seek is still
// walking the list.
void SequenceCore::OnKilled() {
    for (auto& entry : entries_) {
        if (entry.tween) entry.tween->Kill(false);
    }
}

void SequenceCore::ReleaseCallbacks() {
    TweenCore::ReleaseCallbacks();
    for (auto& entry : entries_) {
        if (entry.tween) entry.tween->ReleaseCallbacks();
        entry.callback = nullptr;
    }
}

// Forward, callbacks in (from, to] fire; backward, those in [to, from). A callback at 2 thus fires
// once over the steps 1 to 2 and 2 to 3.
void SequenceCore::Seek(double to, bool callbacks) {
    const double from = cursor_;
    if (to == from && !atFreshStart_) return;
    const bool fresh = atFreshStart_;
    cursor_ = to;
    atFreshStart_ = false;
    const double low = std::min(from, to);
    const double high = std::max(from, to);
    auto visit = [&](Entry& entry, bool crossed) {
        if (entry.tween) {
            // Skips a tween that ended before the whole range. One at 2 with span 1 gets MoveTo(3)
            // on a seek from 1 to 5, and no call from 5 to 6.
            if (entry.at + entry.tween->Span() >= low) entry.tween->MoveTo(to - entry.at);
        } else if (callbacks && crossed) {
            entry.callback();
        }
    };
    if (to >= from) {
        for (auto& entry : entries_) {
            if (entry.at > high) break;
            visit(entry, entry.at > from || (fresh && entry.at >= from));
            if (killed()) return;
        }
    } else {
        for (auto it = entries_.rbegin(); it != entries_.rend(); ++it) {
            // Walking from the back meets the latest starts first, so this skips them where the
            // forward walk can stop.
            if (it->at > high) continue;
            visit(*it, it->at >= to && it->at < from);
            if (killed()) return;
        }
    }
}

}  // namespace engine
