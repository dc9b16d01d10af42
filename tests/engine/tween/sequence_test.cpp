// Sequences: tweens and callbacks laid out on one timeline.
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"
#include "support/vector_near.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using enginetest::EngineTest;
using tweentest::Near;

// Each test gets its own objects and an empty log. Callbacks write frame numbers into the log,
// which shows both their order and the exact frame they ran in.
class Sequences : public EngineTest {
protected:
    GameObject* a = GameObject::Create("A");
    GameObject* b = GameObject::Create("B");
    std::vector<std::string> log;
    long long Frame() const { return engine::Time::frameCount(); }
    // Linear easing lets a test read elapsed time straight from the position: a quarter of the
    // duration is a quarter of the way.
    Tween MoveX(GameObject* o, float x, float seconds) {
        return Tweens::LocalMove(o->transform(), {x, 0, 0}, seconds).SetEase(Ease::Linear);
    }
    float X(GameObject* o) const { return o->transform().localPosition().x; }
};

TEST_F(Sequences, JoinsIntervalsAndACallbackEndAtTheRightTime) {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveX(a, 4, 1))
        .Join(Tweens::Scale(b->transform(), 2, 0.5f).SetEase(Ease::Linear))  // beside the first
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("callback " + std::to_string(Frame())); })
        .Append(MoveX(a, 0, 0.5f));  // starts from where the first left a
    s.OnComplete([&] { log.push_back("complete " + std::to_string(Frame())); });
    // 1 + 0.5 + 0.5: the joined tween lies within the first, and a callback takes no time.
    EXPECT_FLOAT_EQ(s.Duration(), 2);

    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(X(a), 2);
    EXPECT_EQ(b->transform().localScale(), Vector3(2, 2, 2));
    Frames(3, 0.25);
    EXPECT_EQ(X(a), 4);  // resting through the interval
    EXPECT_TRUE(log.empty());
    Frames(1, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"callback 6"}));
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(X(a), 2);
    // Runs two frames past the end, so a completion reported twice would show in the log.
    Frames(3, 0.25);
    EXPECT_EQ(X(a), 0);
    EXPECT_EQ(log, (std::vector<std::string>{"callback 6", "complete 8"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, InsertPlacesTweensAndCallbacksAtAGivenTime) {
    // Callbacks run by their time, not by the order they were added: the one at 0 is inserted last
    // and logs first, on the first frame and not at the moment of insertion.
    Sequence s = Tweens::NewSequence();
    s.Append(MoveX(a, 4, 2))
        .Insert(1, MoveX(b, 2, 0.5f))
        .InsertCallback(0.5f, [&] { log.push_back("half " + std::to_string(Frame())); })
        .InsertCallback(0, [&] { log.push_back("start " + std::to_string(Frame())); });
    Frames(3, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"start 1", "half 2"}));
    b->transform().SetLocalPosition({-1, 0, 0});  // before the sequence reaches b's tween
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(X(b), 0.5f);  // half way from -1, where b was when its tween began
    // At 1.75 s b has been done since 1.5 s and rests at its end, while a is at 4 * 1.75 / 2 =
    // 3.5.
    Frames(2, 0.25);
    EXPECT_FLOAT_EQ(X(b), 2);
    EXPECT_FLOAT_EQ(X(a), 3.5f);
}

// The nested flight is driven by the outer sequence alone. It starts after the 0.5 s interval and
// lands on frame 4; if it also ran by itself, it would land on frame 2.
TEST_F(Sequences, ASequenceNestsAnotherAndAPausedOneWaitsToBePlayed) {
    Sequence flight = Tweens::NewSequence();
    flight.Append(MoveX(a, 2, 0.5f)).AppendCallback([&] { log.push_back("landed " + std::to_string(Frame())); });
    Sequence intro = Tweens::NewSequence();
    intro.AppendInterval(0.5f).Append(flight);
    EXPECT_FLOAT_EQ(intro.Duration(), 1);

    Sequence later = Tweens::NewSequence();
    later.Append(MoveX(b, 2, 0.5f));
    later.Pause();

    Frames(3, 0.25);
    EXPECT_FLOAT_EQ(X(a), 1);
    Frames(1, 0.25);
    EXPECT_EQ(log, (std::vector<std::string>{"landed 4"}));
    EXPECT_TRUE(flight.IsComplete());
    EXPECT_FALSE(intro.IsActive());

    // A second has passed and b has not moved. Play then starts from the beginning, so one frame
    // covers half of the 0.5 s move.
    EXPECT_EQ(X(b), 0);
    later.Play();
    Frames(1, 0.25);
    EXPECT_FLOAT_EQ(X(b), 1);
}

TEST_F(Sequences, EndlessRestartLoopsReplayFromTheStartAndRunTheirFirstCallbackEachTime) {
    // A pulse: wait, grow, shrink, again and again.
    int loops = 0;
    Sequence pulse = Tweens::NewSequence();
    pulse.AppendInterval(0.5f)
        .Append(Tweens::Scale(a->transform(), 1.2f, 0.25f).SetEase(Ease::Linear))
        .Append(Tweens::Scale(a->transform(), 1, 0.25f).SetEase(Ease::Linear))
        .InsertCallback(0, [&] { ++loops; });
    // A count of -1 loops without end. One pass lasts 1 s, which is eight frames of 0.125 s, so
    // the 16 samples cover two passes.
    pulse.SetLoops(-1);
    std::vector<float> scales;
    for (int i = 0; i < 16; ++i) {
        Frames(1, 0.125);
        scales.push_back(a->transform().localScale().x);
    }
    const std::vector<float> expected{1, 1, 1, 1, 1.1f, 1.2f, 1.1f, 1, 1, 1, 1, 1, 1.1f, 1.2f, 1.1f, 1};
    for (size_t i = 0; i < scales.size(); ++i) EXPECT_NEAR(scales[i], expected[i], 1e-5f) << i;
    // The sixteenth frame lands exactly on 2 s, which ends the second pass and already begins the
    // third, so its callback counts too.
    EXPECT_EQ(loops, 3);  // at 0, 1 and 2 seconds
    EXPECT_TRUE(pulse.IsPlaying());
}

// Two passes over a 2 s timeline take 4 s. On the way back, elapsed time t shows the timeline at 4
// - t: 2.5 s shows 1.5 s, and 3.5 s shows 0.5 s.
TEST_F(Sequences, YoyoLoopsRunTheTimelineBackwards) {
    int passes = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(MoveX(a, 4, 1)).AppendCallback([&] { ++passes; }).Append(MoveX(b, 2, 1));
    s.SetLoops(2, LoopType::Yoyo);
    Frames(6, 0.25);
    EXPECT_FLOAT_EQ(X(a), 4);
    EXPECT_FLOAT_EQ(X(b), 1);
    Frames(4, 0.25);  // at 2 s the end; 0.5 s back
    EXPECT_FLOAT_EQ(X(b), 1);
    Frames(4, 0.25);
    EXPECT_FLOAT_EQ(X(a), 2);
    EXPECT_EQ(X(b), 0);
    Frames(2, 0.25);
    EXPECT_EQ(X(a), 0);
    EXPECT_EQ(passes, 2);  // once each way
    EXPECT_FALSE(s.IsActive());
}

TEST_F(Sequences, CompletingAtOnceShowsTheEndAndRestartPlaysAgainFromTheStart) {
    int spins = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalRotate(a->transform(), {0, 360, 0}, 0.6f, engine::RotateMode::Beyond360)
                 .SetEase(Ease::Linear)
                 .OnComplete([&] { ++spins; }))
        .Join(Tweens::PunchScale(a->transform(), {0.5f, 0.5f, 0.5f}, 0.4f, 10, 1));
    // Without this the sequence would be gone once complete, and Restart below would have nothing
    // to play.
    s.SetAutoKill(false);
    // Jumps to the end with no frame run. The inner tween's own completion callback must still
    // fire, the full turn must end at the starting rotation, and the punch must have settled.
    s.Complete();
    EXPECT_EQ(spins, 1);
    EXPECT_TRUE(s.IsComplete());
    EXPECT_TRUE(tweentest::SameRotation(a->transform().localRotation(), engine::kIdentityRotation));
    EXPECT_EQ(a->transform().localScale(), Vector3(1, 1, 1));

    s.Restart();
    Frames(1, 0.3);
    EXPECT_NEAR(a->transform().localEulerAngles().y, 180, 1e-2f);
    Frames(1, 0.3);
    EXPECT_EQ(spins, 2);
}

TEST_F(Sequences, TheSequenceEaseBendsItsWholeTimeline) {
    Sequence s = Tweens::NewSequence();
    s.Append(MoveX(a, 4, 0.5f)).Append(MoveX(a, 8, 0.5f));
    s.SetEase(Ease::InQuad);
    Frames(2, 0.25);
    // InQuad turns 0.5 into 0.25, which is 0.25 s into the first 0.5 s tween. A frame later 0.75
    // becomes 0.5625, an eighth into the second tween, hence 4.5.
    EXPECT_FLOAT_EQ(X(a), 2);  // a quarter of the timeline: half way through the first tween
    Frames(1, 0.25);
    EXPECT_TRUE(Near(a->transform().localPosition(), {4 + 4 * (0.5625f - 0.5f) / 0.5f, 0, 0}));
}

// The callback kills the sequence at 0.5 s, the very moment the second move would begin. Moving b
// to -3 beforehand makes even a slight start of that move visible.
TEST_F(Sequences, KillingFromACallbackStopsTheRest) {
    Sequence s = Tweens::NewSequence();
    Tween second = MoveX(b, 2, 0.5f);
    s.Append(MoveX(a, 1, 0.5f)).AppendCallback([&] { s.Kill(); }).Append(second);
    b->transform().SetLocalPosition({-3, 0, 0});
    Frames(4, 0.25);
    EXPECT_EQ(X(a), 1);
    EXPECT_EQ(X(b), -3);
    EXPECT_FALSE(s.IsActive());
    // Killing a sequence ends the tweens it holds too, including one that never started.
    EXPECT_FALSE(second.IsActive());
}

}  // namespace
