#include "engine/input/input_event.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/input_state.h"

namespace {

using engine::GamepadAxis;
using engine::GamepadButton;
using engine::InputEvent;
using engine::InputEventKind;
using engine::KeyCode;

// Everything a device can report, through the input's own calls.
void ReportOneOfEach(engine::InputState& input) {
    input.SetScreenSize(540, 960);
    input.SetScreenSize(540, 960);  // unchanged: nothing new to hear
    input.MovePointer({10, 20});
    input.PressButton(1);
    input.PressKey(KeyCode::Space);
    input.PressKey(KeyCode::None);  // a key the game does not know: ignored, unheard
    input.TouchDown(77, {5, 6});
    input.TouchMove(77, {7, 8});
    input.TouchDown(78, {1, 1});
    input.TouchCancel(78);
    input.PressGamepadButton(GamepadButton::Start);
    input.SetGamepadAxis(GamepadAxis::LeftTrigger, -3);  // clamped before it is heard
    input.SetGamepadAxis(GamepadAxis::LeftX, 0.25f);
}

TEST(InputEvents, TheListenerHearsEveryChangeAndPlayingItBackGivesTheSameFrame) {
    engine::InputState recorded;
    std::vector<InputEvent> heard;
    recorded.SetEventListener([&](const InputEvent& event) { heard.push_back(event); });
    ReportOneOfEach(recorded);
    recorded.BeginFrame(0);

    ASSERT_EQ(heard.size(), 11u);
    EXPECT_EQ(heard[0], (InputEvent{InputEventKind::ScreenSize, 540, 960}));
    EXPECT_EQ(heard[9], (InputEvent{InputEventKind::GamepadAxis, static_cast<int>(GamepadAxis::LeftTrigger), 0, {0, 0}}));

    engine::InputState replayed;
    for (const InputEvent& event : heard) engine::Apply(event, replayed);
    replayed.BeginFrame(0);

    EXPECT_EQ(replayed.screenHeight(), 960);
    EXPECT_EQ(replayed.mousePosition().y, recorded.mousePosition().y);
    EXPECT_TRUE(replayed.GetMouseButtonDown(1));
    EXPECT_TRUE(replayed.GetKeyDown(KeyCode::Space));
    ASSERT_EQ(replayed.touchCount(), recorded.touchCount());
    for (int i = 0; i < recorded.touchCount(); ++i) {
        EXPECT_EQ(replayed.GetTouch(i).position.x, recorded.GetTouch(i).position.x);
        EXPECT_EQ(replayed.GetTouch(i).phase, recorded.GetTouch(i).phase);
    }
    EXPECT_TRUE(replayed.GetGamepadButtonDown(GamepadButton::Start));
    EXPECT_EQ(replayed.GetGamepadAxis(GamepadAxis::LeftX), 0.25f);
}

TEST(InputEvents, AnEventNoDeviceCanMakeIsRefused) {
    engine::InputState input;
    for (const InputEvent& event : {
             InputEvent{InputEventKind::ButtonPress, 5},
             InputEvent{InputEventKind::KeyPress, 0},
             InputEvent{InputEventKind::KeyRelease, 999},
             InputEvent{InputEventKind::GamepadPress, -1},
             InputEvent{InputEventKind::GamepadAxis, 6},
             InputEvent{InputEventKind::ScreenSize, -1, 5},
         }) {
        EXPECT_THROW(engine::Apply(event, input), std::out_of_range) << engine::InputEventKindName(event.kind);
    }
}

TEST(InputEvents, EveryKindHasANameThatReadsBack) {
    for (int kind = 0; kind <= static_cast<int>(InputEventKind::ScreenSize); ++kind) {
        const auto name = engine::InputEventKindName(static_cast<InputEventKind>(kind));
        EXPECT_EQ(engine::InputEventKindFromName(name), static_cast<InputEventKind>(kind)) << name;
    }
    EXPECT_EQ(engine::InputEventKindFromName("wiggle"), std::nullopt);
}

}  // namespace
