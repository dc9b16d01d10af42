#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/core/errors.h"
#include "input_fixture.h"

namespace inputtest {
namespace {

using engine::Input;
using engine::InputScript;
using engine::KeyCode;
using engine::ScriptTime;
using engine::TouchPhase;
using engine::Vector2;

void ExpectFrames(engine::Engine& engine, const engine::InputState& input,
                  const std::vector<PointerFrame>& expected, double dt) {
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("script frame " + std::to_string(i));
        engine.Frame(dt);
        const PointerFrame seen = SeePointer(input);
        EXPECT_EQ(seen.down, expected[i].down);
        EXPECT_EQ(seen.held, expected[i].held);
        EXPECT_EQ(seen.up, expected[i].up);
        EXPECT_NEAR(seen.position.x, expected[i].position.x, 1e-3);
        EXPECT_NEAR(seen.position.y, expected[i].position.y, 1e-3);
    }
}

TEST_F(InputTest, DragByFramesGivesEdgesAndPositionsFrameByFrame) {
    input.Play(InputScript().Drag(ScriptTime::Frame(1), ScriptTime::Frame(4), {100, 100}, {100, 400}));
    ExpectFrames(engine, input,
                 {
                     {false, false, false, {0, 0}},
                     {true, true, false, {100, 100}},
                     {false, true, false, {100, 200}},
                     {false, true, false, {100, 300}},
                     {false, false, true, {100, 400}},
                     {false, false, false, {100, 400}},
                 },
                 0.1);
    EXPECT_FALSE(input.scriptPlaying());
}

TEST_F(InputTest, DragBySecondsFollowsUnscaledTime) {
    // The game's own clock is slowed down; scripted time is real time.
    engine::Time::SetTimeScale(0.3f);
    input.Play(InputScript().Drag(ScriptTime::Seconds(0.1), ScriptTime::Seconds(0.5), {0, 0}, {40, 0}));
    ExpectFrames(engine, input,
                 {
                     {false, false, false, {0, 0}},
                     {true, true, false, {0, 0}},
                     {false, true, false, {10, 0}},
                     {false, true, false, {20, 0}},
                     {false, true, false, {30, 0}},
                     {false, false, true, {40, 0}},
                 },
                 0.1);
}

TEST_F(InputTest, PressAndReleaseInOneFrameGiveBothEdges) {
    input.Play(InputScript()
                   .PressPointer(ScriptTime::Frame(0), {5, 6})
                   .ReleasePointer(ScriptTime::Frame(0))
                   .PressPointer(ScriptTime::Frame(2), {7, 8}, 1));
    ExpectFrames(engine, input, {{true, false, true, {5, 6}}, {false, false, false, {5, 6}}}, 0.1);
    Frame();
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_FALSE(input.GetMouseButton(0));
}

TEST_F(InputTest, ScriptFramesCountFromTheFrameAfterPlay) {
    Frame();
    Frame();
    input.Play(InputScript().PressKey(ScriptTime::Frame(0), KeyCode::Space).ReleaseKey(ScriptTime::Frame(2), KeyCode::Space));
    struct KeyFrame {
        bool down, held, up;
    };
    const std::vector<KeyFrame> expected = {{true, true, false}, {false, true, false}, {false, false, true}};
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("script frame " + std::to_string(i));
        Frame();
        EXPECT_EQ(Input::GetKeyDown(KeyCode::Space), expected[i].down);
        EXPECT_EQ(Input::GetKey(KeyCode::Space), expected[i].held);
        EXPECT_EQ(Input::GetKeyUp(KeyCode::Space), expected[i].up);
        EXPECT_EQ(Input::anyKey(), expected[i].held);
    }
}

TEST_F(InputTest, ComponentsSeeTheFramesInputInUpdate) {
    struct Watcher : engine::Component {
        std::vector<bool> downs;
        void Update() override { downs.push_back(Input::GetMouseButtonDown(0)); }
    };
    auto* watcher = engine::GameObject::Create("Watcher")->AddComponent<Watcher>();
    input.Play(InputScript().PressPointer(ScriptTime::Frame(1), {1, 1}));
    engine.RunFrames(3, 0.1);
    EXPECT_EQ(watcher->downs, (std::vector<bool>{false, true, false}));
}

TEST_F(InputTest, TouchDragGoesThroughEveryPhase) {
    input.Play(InputScript()
                   .TouchDrag(ScriptTime::Frame(0), ScriptTime::Frame(2), 0, {10, 10}, {10, 30})
                   .TouchDown(ScriptTime::Frame(1), 1, {50, 50}));
    struct Seen {
        int count;
        TouchPhase firstPhase;
        Vector2 firstPosition;
        Vector2 firstDelta;
    };
    const std::vector<Seen> expected = {
        {1, TouchPhase::Began, {10, 10}, {0, 0}},
        {2, TouchPhase::Moved, {10, 20}, {0, 10}},
        {2, TouchPhase::Ended, {10, 30}, {0, 10}},
        {1, TouchPhase::Stationary, {50, 50}, {0, 0}},
    };
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("frame " + std::to_string(i));
        Frame();
        ASSERT_EQ(Input::touchCount(), expected[i].count);
        const engine::Touch first = Input::GetTouch(0);
        EXPECT_EQ(first.phase, expected[i].firstPhase);
        EXPECT_EQ(first.position, expected[i].firstPosition);
        EXPECT_EQ(first.deltaPosition, expected[i].firstDelta);
    }
    EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
    EXPECT_THROW(Input::GetTouch(1), std::out_of_range);
}

TEST_F(InputTest, TouchLiftedBeforeAnyFrameIsStillSeenToBegin) {
    input.TouchDown(7, {1, 2});
    input.TouchUp(7, {3, 4});
    std::vector<TouchPhase> phases;
    for (int i = 0; i < 3; ++i) {
        Frame();
        for (int t = 0; t < input.touchCount(); ++t) phases.push_back(input.GetTouch(t).phase);
    }
    EXPECT_EQ(phases, (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(InputTest, FingerIdsAreReusedOnceATouchHasEnded) {
    input.Play(InputScript()
                   .TouchDown(ScriptTime::Frame(0), 0, {0, 0})
                   .TouchDown(ScriptTime::Frame(0), 1, {9, 9})
                   .TouchCancel(ScriptTime::Frame(1), 0)
                   .TouchDown(ScriptTime::Frame(1), 2, {5, 5})
                   .TouchDown(ScriptTime::Frame(2), 3, {6, 6}));
    Frame();
    Frame();
    // The canceled finger still holds id 0 in the frame that lists its end.
    ASSERT_EQ(input.touchCount(), 3);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Canceled);
    EXPECT_EQ(input.GetTouch(2).fingerId, 2);
    Frame();
    ASSERT_EQ(input.touchCount(), 3);
    EXPECT_EQ(input.GetTouch(2).fingerId, 0);
}

TEST(InputScriptErrors, BadStepsAreRefusedAndLeaveTheScriptAsItWas) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_THROW(ScriptTime::Frame(-1), std::out_of_range);
    EXPECT_THROW(ScriptTime::Seconds(-0.5), std::out_of_range);
    EXPECT_THROW(ScriptTime::Seconds(nan), std::out_of_range);

    InputScript script;
    const auto f0 = ScriptTime::Frame(0);
    const auto f2 = ScriptTime::Frame(2);
    EXPECT_THROW(script.Drag(f0, ScriptTime::Seconds(1), {0, 0}, {1, 1}), std::invalid_argument);
    EXPECT_THROW(script.Drag(f2, f0, {0, 0}, {1, 1}), std::invalid_argument);
    EXPECT_THROW(script.Drag(f0, f2, {0, 0}, {1, 1}, 5), std::out_of_range);
    EXPECT_THROW(script.PressPointer(f0, {0, 0}, -1), std::out_of_range);
    EXPECT_THROW(script.PressKey(f0, KeyCode::None), std::invalid_argument);
    EXPECT_THROW(script.TouchDrag(f0, f2, -1, {0, 0}, {1, 1}), std::out_of_range);
    EXPECT_TRUE(script.finished());

    engine::Engine engine;
    auto& input = Input::Install(engine);
    input.Play(script);
    engine.Frame(0.1);
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_EQ(input.touchCount(), 0);
    EXPECT_FALSE(input.scriptPlaying());
}

TEST(InputInstall, OneInputPerEngineAndNoneWithoutInstall) {
    engine::Engine engine;
    try {
        Input::GetMouseButton(0);
        FAIL() << "expected NullReferenceException";
    } catch (const engine::NullReferenceException& e) {
        EXPECT_STREQ(e.what(), "Input is not installed on the running engine.");
    }
    auto& input = Input::Install(engine);
    EXPECT_EQ(&Input::Install(engine), &input);
    EXPECT_THROW(Input::GetMouseButtonDown(5), std::out_of_range);
    {
        // A test's own engine starts with no input.
        engine::Engine inner;
        EXPECT_THROW(Input::Current(), engine::NullReferenceException);
    }
    EXPECT_EQ(&Input::Current(), &input);
}

TEST(InputInstall, AFinishedEnginesInputIsGoneForTheEngineInItsPlace) {
    std::optional<engine::Engine> engine;
    engine.emplace();
    Input::Install(*engine);
    engine.reset();
    engine.emplace();  // the same address: the old binding must read as absent
    EXPECT_THROW(Input::Current(), engine::NullReferenceException);
    EXPECT_FALSE(Input::Installed());
}

}  // namespace
}  // namespace inputtest
