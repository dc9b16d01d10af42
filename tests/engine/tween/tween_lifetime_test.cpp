// How tweens end: awaited by routines, cut short when their objects go, and refusing
// setups that make no sense.
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/errors.h"
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "support/engine_fixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Routine;
using engine::Sequence;
using engine::Tween;
using engine::Tweens;
using engine::Vector3;
using enginetest::EngineTest;

// Runs tweens through simulated frames and checks how each one ends and who notices. Tests advance
// time with Frames, then read tween handles, counters raised by callbacks, and the frame numbers
// that Waiter stores once its co_await returns. The fixture supplies a box, a waiter and a linear
// move to x = 10. The last tests cover refused calls, which must leave the earlier setup as it
// was, and a tween made without the engine fixture.
struct Waiter : engine::Component {
    std::vector<long long> resumed;
    Routine Await(Tween tween) {
        co_await tween;
        resumed.push_back(engine::Time::frameCount());
    }
};

// The base class is constructed before these members, so whatever EngineTest sets up is in place
// when GameObject::Create runs. Each test gets its own box and waiter.
class TweenLifetime : public EngineTest {
protected:
    GameObject* box = GameObject::Create("Box");
    Waiter* waiter = GameObject::Create("Waiter")->AddComponent<Waiter>();
    Tween MoveX(GameObject* o, float seconds) {
        return Tweens::LocalMove(o->transform(), {10, 0, 0}, seconds).SetEase(Ease::Linear);
    }
};

TEST_F(TweenLifetime, ARoutineAwaitingATweenResumesWhenItCompletesOrIsKilled) {
    Tween completing = MoveX(box, 0.5f);
    Tween killed = MoveX(GameObject::Create("Other"), 5);
    waiter->StartRoutine(waiter->Await(completing));
    waiter->StartRoutine(waiter->Await(killed));
    Frames(1, 0.25);
    EXPECT_TRUE(waiter->resumed.empty());
    // The kill falls between frames 1 and 2, yet the routine records 2: it resumes during the next
    // frame and not inside Kill.
    killed.Kill();
    Frames(1, 0.25);
    EXPECT_EQ(waiter->resumed, (std::vector<long long>{2, 2}));
}

// The box is tied to four tweens in different ways: as a plain target, as the target of a tween
// completed by hand, through a child of a sequence, and by SetLink. All four must end as killed
// ones do, neither active nor complete.
TEST_F(TweenLifetime, ATweenWhoseTargetIsDestroyedEndsWithoutTouchingIt) {
    GameObject* survivor = GameObject::Create("Survivor");
    int updates = 0;
    int completions = 0;
    int sequenceCallbacks = 0;
    int linkedValues = 0;
    Tween move = MoveX(box, 1).OnUpdate([&] { ++updates; }).OnComplete([&] { ++completions; });
    Tween untouched = MoveX(box, 1);
    Sequence sequence = Tweens::NewSequence();
    sequence.Append(MoveX(survivor, 1))
        .Join(Tweens::Scale(box->transform(), 3, 1))
        .AppendCallback([&] { ++sequenceCallbacks; });
    // The setter touches no object, so SetLink alone ties this tween to the box.
    Tween linked = Tweens::Float(0, 1, 1, [&](float) { ++linkedValues; }).SetLink(*box);
    waiter->StartRoutine(waiter->Await(move));

    Frames(1, 0.25);
    GameObject::Destroy(box);  // gone at the end of the next frame, after tweens have moved
    Frames(1, 0.25);
    EXPECT_EQ(updates, 2);
    // Half of the survivor's second has passed, so it stands near x = 5. The comparison below
    // shows that it goes no further.
    const float survivorX = survivor->transform().localPosition().x;

    untouched.Complete();  // would write to the destroyed box: ends instead
    Frames(10, 0.25);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(sequenceCallbacks, 0);
    EXPECT_EQ(linkedValues, 2);
    EXPECT_EQ(survivor->transform().localPosition().x, survivorX);  // the sequence ended with the box
    for (const Tween* t : std::initializer_list<const Tween*>{&move, &untouched, &sequence, &linked}) {
        EXPECT_FALSE(t->IsActive());
        EXPECT_FALSE(t->IsComplete());
    }
    // The box goes at the end of frame 2, so the routine awaiting the move resumes in frame 3.
    EXPECT_EQ(waiter->resumed, (std::vector<long long>{3}));
}

// A callback that stores its own tween's handle can close an ownership cycle from core to callback
// to handle and back. The weak pointers watch the cores without keeping them alive, so expired()
// proves that ending a tween breaks the cycle.
TEST_F(TweenLifetime, ATweenWhoseCallbackHoldsItsOwnHandleIsFreedOnceItHasEnded) {
    std::weak_ptr<engine::TweenCore> tween;
    std::weak_ptr<engine::TweenCore> sequence;
    {
        Tween own = MoveX(box, 0.5f);
        own.OnComplete([own] { EXPECT_TRUE(own.IsComplete()); });
        tween = own.core();
        Sequence s = Tweens::NewSequence();
        // The callback sits at 0.5 s, the very end of the sequence, and must still find it active:
        // the sequence ends after its last callback.
        s.Append(MoveX(GameObject::Create("Other"), 0.5f)).AppendCallback([s] { EXPECT_TRUE(s.IsActive()); });
        sequence = s.core();
    }
    Frames(1, 0.25);
    EXPECT_FALSE(tween.expired());  // running: the manager holds it
    Frames(1, 0.25);
    EXPECT_TRUE(tween.expired());
    EXPECT_TRUE(sequence.expired());
}

TEST_F(TweenLifetime, BadSetupsAndControlsAreClearErrorsThatChangeNothing) {
    engine::Transform& t = box->transform();
    EXPECT_THROW(Tweens::LocalMove(t, {1, 0, 0}, -1), std::out_of_range);
    EXPECT_THROW(Tweens::Jump(t, {1, 0, 0}, 1, 0, 1), std::out_of_range);
    EXPECT_THROW(Tweens::ShakePosition(t, 1, {1, 1, 1}, 0), std::out_of_range);
    EXPECT_THROW(Tweens::ShakePosition(t, 1, {1, 1, 1}, 10, 200), std::out_of_range);
    EXPECT_THROW(Tweens::PunchScale(t, {1, 1, 1}, 1, 10, 2), std::out_of_range);
    // A missing setter is a wrong argument and not a number out of range, hence the other
    // exception type.
    EXPECT_THROW(Tweens::Float(0, 1, 1, nullptr), std::invalid_argument);

    Tween tween = MoveX(box, 1);
    // -1 is the value for endless loops, so 0 and -2 are the invalid counts on either side of it.
    EXPECT_THROW(tween.SetLoops(0), std::out_of_range);
    EXPECT_THROW(tween.SetLoops(-2), std::out_of_range);
    EXPECT_THROW(tween.SetDelay(-1), std::out_of_range);

    // A default-constructed handle can be asked about its state and reads as done, but commands
    // and settings on it throw.
    Tween empty;
    EXPECT_FALSE(empty.IsActive());
    EXPECT_TRUE(empty.IsDone());
    EXPECT_THROW(empty.Play(), engine::NullReferenceException);
    EXPECT_THROW(empty.SetEase(Ease::InQuad), engine::NullReferenceException);

    Sequence sequence = Tweens::NewSequence();
    Tween child = MoveX(GameObject::Create("Child"), 1);
    sequence.Append(child);
    // Once appended, the child is run by its sequence, so it can be neither controlled, changed
    // nor added a second time through its own handle.
    EXPECT_THROW(child.Kill(), std::logic_error);
    EXPECT_THROW(child.SetLoops(2), std::logic_error);
    EXPECT_THROW(sequence.Append(child), std::invalid_argument);
    // An endless child would give the sequence no finite length.
    EXPECT_THROW(sequence.Append(MoveX(box, 1).SetLoops(-1, LoopType::Yoyo)), std::invalid_argument);
    EXPECT_THROW(sequence.Append(Tween{}), std::invalid_argument);
    EXPECT_THROW(sequence.Append(sequence), std::invalid_argument);
    EXPECT_THROW(sequence.Insert(-1, MoveX(box, 1)), std::out_of_range);
    // Still the one second of the first child: none of the refused calls added anything.
    EXPECT_FLOAT_EQ(sequence.Duration(), 1);

    Frames(1, 0.25);
    // After one frame the tween and the sequence have started, so their timing and contents are
    // fixed.
    EXPECT_THROW(tween.SetDelay(1), std::logic_error);
    EXPECT_THROW(Tweens::NewSequence().Append(tween), std::invalid_argument);  // it has run
    EXPECT_THROW(sequence.AppendInterval(1), std::logic_error);
    Frames(3, 0.25);
    EXPECT_TRUE(sequence.IsComplete());
    EXPECT_TRUE(child.IsComplete());
}

// Plain TEST starts no engine. The arguments are valid, so the exception comes from the missing
// engine alone.
TEST(TweenWithoutEngine, MakingATweenNeedsARunningEngine) {
    EXPECT_THROW(Tweens::Float(0, 1, 1, [](float) {}), engine::NullReferenceException);
}

}  // namespace
