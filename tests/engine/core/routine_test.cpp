#include "engine/core/internal/routine_scheduler.h"
#include "support/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::RealSeconds;
using engine::Routine;
using engine::RoutineHandle;
using engine::Seconds;
using engine::Time;
using engine::Until;
using enginetest::EngineTest;

struct Host : engine::Component {
    std::vector<std::string> log;
    Routine Steps() {
        log.push_back("start");
        co_await NextFrame{};
        log.push_back("frame " + std::to_string(Time::frameCount()));
        co_await Seconds{1.0f};
        log.push_back("game " + std::to_string(Time::frameCount()));
        co_await RealSeconds{1.0f};
        log.push_back("real " + std::to_string(Time::frameCount()));
    }
    Routine Forever(int* ticks) {
        for (;;) {
            ++*ticks;
            co_await NextFrame{};
        }
    }
    Routine Child(int frames) {
        for (int i = 0; i < frames; ++i) co_await NextFrame{};
        log.push_back("child done");
    }
    Routine Parent(int frames) {
        log.push_back("parent before");
        co_await Child(frames);
        log.push_back("parent after " + std::to_string(Time::frameCount()));
    }
    Routine AwaitHandle(RoutineHandle other) {
        co_await other;
        log.push_back("other ended " + std::to_string(Time::frameCount()));
    }
};

TEST_F(EngineTest, RoutineWaitsFrameGameTimeAndRealTime) {
    auto* host = GameObject::Create()->AddComponent<Host>();
    Time::SetTimeScale(0.5f);  // a game second lasts two real seconds
    host->StartRoutine(host->Steps());
    EXPECT_EQ(host->log, (std::vector<std::string>{"start"}));  // ran up to its first wait
    Frames(1, 0.1);
    EXPECT_EQ(host->log.back(), "frame 1");
    Frames(30, 0.1);
    // Game time reached 1 s at frame 21 (0.05 s per frame); real time 1 s more at frame 31.
    EXPECT_EQ(host->log, (std::vector<std::string>{"start", "frame 1", "game 21", "real 31"}));
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(EngineTest, UntilIsCheckedEveryFrameAndSkipsTheWaitWhenAlreadyTrue) {
    auto* host = GameObject::Create()->AddComponent<Host>();
    bool ready = false;
    int resumed = 0;
    auto routine = [&]() -> Routine {
        co_await Until{[&] { return ready; }};
        ++resumed;
        co_await Until{[] { return true; }};
        ++resumed;
    };
    host->StartRoutine(routine());
    Frames(3);
    EXPECT_EQ(resumed, 0);
    ready = true;
    Frames(1);
    EXPECT_EQ(resumed, 2);
}

TEST_F(EngineTest, APredicateTooBigToKeepInPlaceIsWaitedOnAndFreedOnce) {
    auto* host = GameObject::Create()->AddComponent<Host>();
    bool ready = false;
    int resumed = 0;
    int checks = 0;
    // Three references are more than std::function keeps in place: the predicate lives
    // on the heap, where a wait destroyed twice would free it twice.
    auto routine = [&]() -> Routine {
        co_await Until{[&ready, &resumed, &checks] { return ++checks > 0 && ready && resumed == 0; }};
        ++resumed;
    };
    host->StartRoutine(routine());
    Frames(2);
    ready = true;
    Frames(1);
    EXPECT_EQ(resumed, 1);
    EXPECT_GE(checks, 3);
}

TEST_F(EngineTest, NestedRoutineIsAwaitedAndFinishesTheSameFrame) {
    auto* host = GameObject::Create()->AddComponent<Host>();
    host->StartRoutine(host->Parent(2));
    Frames(2);
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent before", "child done", "parent after 2"}));

    host->log.clear();
    host->StartRoutine(host->Parent(0));  // a child that never waits: no wait for the parent
    EXPECT_EQ(host->log, (std::vector<std::string>{"parent before", "child done", "parent after 2"}));
}

TEST_F(EngineTest, RoutinesStopWhenTheirObjectIsDeactivatedOrDestroyed) {
    GameObject* object = GameObject::Create();
    auto* host = object->AddComponent<Host>();
    int ticks = 0;
    RoutineHandle handle = host->StartRoutine(host->Forever(&ticks));
    Frames(2);
    EXPECT_EQ(ticks, 3);
    object->SetActive(false);
    EXPECT_FALSE(handle.IsRunning());
    object->SetActive(true);
    Frames(2);
    EXPECT_EQ(ticks, 3);  // a stopped routine does not come back

    handle = host->StartRoutine(host->Forever(&ticks));
    GameObject::Destroy(object);
    Frames(1);
    EXPECT_FALSE(handle.IsRunning());
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(EngineTest, StopRoutineAndStopAllRoutines) {
    auto* host = GameObject::Create()->AddComponent<Host>();
    int a = 0, b = 0;
    RoutineHandle first = host->StartRoutine(host->Forever(&a));
    host->StartRoutine(host->Forever(&b));
    host->StopRoutine(first);
    Frames(2);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    host->StopAllRoutines();
    Frames(2);
    EXPECT_EQ(b, 3);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(EngineTest, AwaitingAStoppedRoutineEndsTheWait) {
    auto* host = GameObject::Create()->AddComponent<Host>();
    int ticks = 0;
    RoutineHandle endless = host->StartRoutine(host->Forever(&ticks));
    host->StartRoutine(host->AwaitHandle(endless));
    Frames(3);
    EXPECT_TRUE(host->log.empty());
    host->StopRoutine(endless);
    Frames(1);
    EXPECT_EQ(host->log, (std::vector<std::string>{"other ended 4"}));
}

TEST_F(EngineTest, ARoutineMayStopItselfAndAFailingRoutineEndsAlone) {
    auto* host = GameObject::Create()->AddComponent<Host>();
    int after_stop = 0;
    auto self_stopping = [&]() -> Routine {
        co_await NextFrame{};
        host->StopAllRoutines();
        co_await NextFrame{};
        ++after_stop;
    };
    auto failing = []() -> Routine {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    };
    host->StartRoutine(self_stopping());
    host->StartRoutine(failing());
    Frames(3);
    EXPECT_EQ(after_stop, 0);
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(EngineTest, AFailingNestedRoutineRaisesItsErrorInTheAwaitingRoutine) {
    auto* host = GameObject::Create()->AddComponent<Host>();
    auto failing = [](bool wait_first) -> Routine {
        if (wait_first) co_await NextFrame{};
        throw std::runtime_error("config missing");
    };
    std::vector<std::string> caught;
    auto parent = [&](bool wait_first) -> Routine {
        try {
            co_await failing(wait_first);
            caught.push_back("no error");
        } catch (const std::runtime_error& error) {
            caught.push_back(error.what());
        }
    };
    host->StartRoutine(parent(false));  // fails before its first wait
    host->StartRoutine(parent(true));   // fails in a later frame
    Frames(2);
    EXPECT_EQ(caught, (std::vector<std::string>{"config missing", "config missing"}));

    RoutineHandle handle = host->StartRoutine(failing(true));
    auto waiter = [&]() -> Routine {
        try {
            co_await handle;
        } catch (const std::runtime_error&) {
            caught.push_back("handle");
        }
    };
    host->StartRoutine(waiter());
    Frames(2);
    EXPECT_EQ(caught.back(), "handle");
    EXPECT_EQ(engine.routines().RunningCount(), 0u);
}

TEST_F(EngineTest, RoutinesOnInactiveObjectsDoNotStart) {
    GameObject* object = GameObject::Create();
    auto* host = object->AddComponent<Host>();
    object->SetActive(false);
    int ticks = 0;
    EXPECT_FALSE(host->StartRoutine(host->Forever(&ticks)));
    EXPECT_EQ(ticks, 0);
}

}  // namespace
