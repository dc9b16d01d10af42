#pragma once
// Many tweens and callbacks on one timeline. Each tween sits at a start time; when the
// sequence's time passes through its stretch, the tween is shown at the matching point of
// its own timeline, in timeline order going forwards and in reverse order going back. A
// callback runs whenever the sequence's time passes its point. The sequence's own easing
// bends its whole timeline; by default it runs linearly.

#include <functional>
#include <memory>
#include <vector>

#include "engine/tween/tween_core.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() : TweenCore(0, Ease::Linear) {}
    ~SequenceCore() override;

    // At the end of the timeline so far.
    void Append(const std::shared_ptr<TweenCore>& tween);
    // Beside the tween or interval added last: at its start time.
    void Join(const std::shared_ptr<TweenCore>& tween);
    void Insert(double at, const std::shared_ptr<TweenCore>& tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double at, std::function<void()> callback);

    void ReleaseCallbacks() override;

protected:
    void Render(long long previousLoop, long long loop, float eased) override;
    void Rewind() override;
    void OnKilled() override;

private:
    struct Entry {
        double at;
        std::shared_ptr<TweenCore> tween;  // null for a callback
        std::function<void()> callback;
    };

    void CheckOpen() const;
    void Add(Entry entry);
    // Moves the timeline's cursor to `to`; with callbacks off it only puts the tweens there.
    void Seek(double to, bool callbacks);
    double LegStart(long long loop) const;
    double LegEnd(long long loop) const;

    std::vector<Entry> entries_;  // by start time; equal times keep their order of adding
    double lastStart_ = 0;        // where Join puts a tween
    double cursor_ = 0;
    bool atFreshStart_ = true;    // at 0 and the callbacks there have not run yet
};

}  // namespace engine
