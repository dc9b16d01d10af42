// A tween's timeline: timing, delays, loops, play state and game or real time.
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Tween;
using engine::Tweens;
using enginetest::EngineTest;

// Drives one box along x and compares its position with the value the timeline should give after a
// known number of frames. Most steps are a quarter of a second, so a linear one-second move from 0
// to 10 gains 2.5 per frame. Callbacks count completions and loop steps, while the handle reports
// whether the tween is playing, active or done. Those states differ: a finished tween with
// auto-kill off is done yet still active.
class TweenPlayback : public EngineTest {
protected:
    GameObject* box = GameObject::Create("Box");
    float X() const { return box->transform().localPosition().x; }
    // x from its current value to 10 over one second, linearly.
    Tween MoveX() { return Tweens::LocalMove(box->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear); }
};

TEST_F(TweenPlayback, RunsFromTheNextFrameToItsEndThenCompletesOnceAndIsKilled) {
    int completions = 0;
    Tween tween = MoveX().OnComplete([&] { ++completions; });
    EXPECT_EQ(X(), 0);  // nothing moves before the next frame
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(3, 0.25);
    // Compared exactly: the last frame must land on the end value itself, with no rounding left
    // over.
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsActive());
    EXPECT_TRUE(tween.IsDone());
    // Moving the box by hand after the end shows that the finished tween no longer writes to it.
    box->transform().SetLocalPosition({3, 0, 0});
    Frames(2, 0.25);
    EXPECT_EQ(X(), 3);
    EXPECT_EQ(completions, 1);
}

// In double arithmetic ten additions of 0.1 give 0.9999999999999999, so a bare comparison of such
// a sum with 1 would finish one frame late.
TEST_F(TweenPlayback, FrameTimesThatDoNotAddUpExactlyStillEndOnTime) {
    Tween tween = MoveX();
    Frames(9, 0.1);
    EXPECT_TRUE(tween.IsPlaying());
    Frames(1, 0.1);  // ten tenths of a second make a second, rounding noise or not
    EXPECT_TRUE(tween.IsComplete());
}

TEST_F(TweenPlayback, ReadsItsStartValueWhenTheDelayIsOver) {
    Tween tween = MoveX().SetDelay(0.5f);
    Frames(1, 0.25);
    EXPECT_EQ(X(), 0);
    box->transform().SetLocalPosition({4, 0, 0});  // moved by something else meanwhile
    // This frame brings the time to 0.5 s, where the delay ends. The tween reads 4 as its start
    // value and has not moved yet.
    Frames(1, 0.25);
    EXPECT_EQ(X(), 4);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(X(), 7);  // half way from 4 to 10
    // The duration counts the delay: 0.5 s plus 1 s of movement.
    EXPECT_FLOAT_EQ(tween.Duration(), 1.5f);
}

// One loop setup with the position expected after each half second. Yoyo reads 10 at the end of
// its first loop and then turns back, while Restart already reads 0 there because the next loop
// has begun. Once a tween has completed, its last value repeats.
struct LoopCase {
    const char* name;
    int loops;
    LoopType type;
    std::vector<float> xEveryHalfSecond;  // over four seconds
    int stepCompletions;
    bool completes;
};

TEST_F(TweenPlayback, LoopsRestartOrGoBackAndForthAsOftenAsAsked) {
    const LoopCase cases[] = {
        {"three yoyo loops", 3, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 10, 10}, 3, true},
        {"two restarts", 2, LoopType::Restart, {5, 0, 5, 10, 10, 10, 10, 10}, 2, true},
        {"endless yoyo", -1, LoopType::Yoyo, {5, 10, 5, 0, 5, 10, 5, 0}, 4, false},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one box, and each tween takes its start value from where the box stands.
        box->transform().SetLocalPosition({0, 0, 0});
        int steps = 0;
        int completions = 0;
        Tween tween = MoveX().SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
            ++completions;
        });
        std::vector<float> xs;
        for (int i = 0; i < 8; ++i) {
            Frames(2, 0.25);
            xs.push_back(X());
        }
        // Quarter seconds have exact binary values, so these positions can be compared without a
        // tolerance.
        EXPECT_EQ(xs, c.xEveryHalfSecond);
        EXPECT_EQ(steps, c.stepCompletions);
        EXPECT_EQ(completions, c.completes ? 1 : 0);
        EXPECT_EQ(tween.IsActive(), !c.completes);
        if (!c.completes) {
            EXPECT_EQ(tween.CompletedLoops(), 4);
            tween.Complete();  // endless loops have no end to jump to
            EXPECT_TRUE(tween.IsActive());
            // The callbacks hold references to counters that go out of scope with this iteration,
            // so the endless tween has to be stopped here. The finite ones have ended by
            // themselves within the four seconds.
            tween.Kill();
        }
    }
}

TEST_F(TweenPlayback, PausePlayRestartAndCompleteWithAutoKillOff) {
    int completions = 0;
    Tween tween = MoveX().SetAutoKill(false).OnComplete([&] { ++completions; });
    Frames(2, 0.25);
    tween.Pause();
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(X(), 5);
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());

    tween.Play();
    // Half a second was left, and these frames offer 0.75 s. The surplus must not carry x past 10.
    Frames(3, 0.25);
    EXPECT_EQ(X(), 10);
    EXPECT_TRUE(tween.IsActive());  // kept: auto-kill is off
    EXPECT_TRUE(tween.IsDone());
    EXPECT_FALSE(tween.IsPlaying());
    tween.Play();  // a complete tween stays complete
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart();
    EXPECT_EQ(X(), 0);  // back at the start value read the first time
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(X(), 2.5f);
    // Completing by hand also calls OnComplete, which makes this the second completion after the
    // one before Restart.
    tween.Complete();
    EXPECT_EQ(X(), 10);
    EXPECT_EQ(completions, 2);

    tween.Kill();
    // A killed tween cannot be revived: Restart neither activates it nor moves the box back to 0.
    tween.Restart();
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(X(), 10);
}

TEST_F(TweenPlayback, KillLeavesTheValueOrCompletesItFirst) {
    for (bool complete : {false, true}) {
        SCOPED_TRACE(complete ? "kill completing" : "kill");
        box->transform().SetLocalPosition({0, 0, 0});
        int completions = 0;
        Tween tween = MoveX().OnComplete([&] { ++completions; });
        Frames(1, 0.25);
        tween.Kill(complete);
        EXPECT_FALSE(tween.IsActive());
        EXPECT_TRUE(tween.IsDone());
        EXPECT_EQ(X(), complete ? 10.0f : 2.5f);
        EXPECT_EQ(completions, complete ? 1 : 0);
        Frames(2, 0.25);
        EXPECT_EQ(X(), complete ? 10.0f : 2.5f);
        // In the first pass the tween was killed without completing, and asking for completion now
        // comes too late, so the count stays 0.
        tween.Kill(true);  // a second kill does nothing
        EXPECT_EQ(completions, complete ? 1 : 0);
    }
}

// The callback runs while the tween is finishing, so the automatic kill that follows completion
// must respect a restart made inside it. The third round does not restart, and the tween ends at 3
// s.
TEST_F(TweenPlayback, RestartingFromItsOwnCompletionKeepsItRunning) {
    int rounds = 0;
    Tween tween = MoveX();
    tween.OnComplete([&] {
        if (++rounds < 3) tween.Restart();
    });
    Frames(8, 0.25);  // complete at 1 s and at 2 s, restarted both times
    EXPECT_TRUE(tween.IsActive());
    EXPECT_EQ(rounds, 2);
    Frames(4, 0.25);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenPlayback, GameTimeFollowsTheTimeScaleRealTimeDoesNot) {
    GameObject* other = GameObject::Create("Other");
    MoveX();
    Tweens::LocalMove(other->transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).SetRealTime();
    engine::Time::SetTimeScale(0);
    Frames(2, 0.25);
    EXPECT_EQ(X(), 0);
    EXPECT_FLOAT_EQ(other->transform().localPosition().x, 5);
    // At half speed two frames of 0.25 s give 0.25 s of game time, a quarter of the move.
    engine::Time::SetTimeScale(0.5f);
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(X(), 2.5f);
}

TEST_F(TweenPlayback, DefaultEaseIsOutQuad) {
    Tweens::LocalMove(box->transform(), {10, 0, 0}, 1);
    Frames(2, 0.25);
    // OutQuad is 1 - (1 - t)², which gives 0.75 at t = 0.5.
    EXPECT_FLOAT_EQ(X(), 7.5f);
}

}  // namespace
