/*
 * Feeds hand-built SDL events to FeedSdlEvent and checks what the game then reads from its input.
 * The helpers fill in just the fields a test needs; a test feeds one or more events, calls Frame()
 * and reads the state, since edges such as a key going down belong to a single frame. The fixture
 * sets the screen to 200 by 100, and the expected pixel positions follow from that size.
 * FeedSdlEvent's result tells whether an event was taken as input.
 */
#include <SDL_events.h>
#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/input/internal/sdl_key_code.h"
#include "engine/input/sdl_input.h"
#include "input_fixture.h"

namespace inputtest {
namespace {

using engine::FeedSdlEvent;
using engine::GamepadAxis;
using engine::GamepadButton;
using engine::KeyCode;
using engine::TouchPhase;
using engine::Vector2;

SDL_Event MouseMotion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// The state follows from the type: SDL_MOUSEBUTTONDOWN gives SDL_PRESSED and any other type
// SDL_RELEASED, so the two fields cannot disagree.
SDL_Event MouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// While a key is held, SDL sends further SDL_KEYDOWN events with the repeat field set; the flag
// lets a test imitate those.
SDL_Event Key(Uint32 type, SDL_Keycode symbol, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = symbol;
    e.key.repeat = repeat ? 1 : 0;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in pixels as for the
// mouse.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

class SdlInputTest : public InputTest {
protected:
    // Width and height differ so that mixing them up shows; the last column is 199 and the last
    // row 99.
    void SetUp() override { input.SetScreenSize(200, 100); }
};

// SDL counts rows from the top and the game from the bottom, so y becomes 99 - y: row 0 reads as
// 99 and row 99 as 0. x is passed on as it is.
TEST_F(SdlInputTest, MouseRowsCountUpFromTheBottom) {
    EXPECT_TRUE(FeedSdlEvent(MouseMotion(10, 0)));
    Frame();
    EXPECT_EQ(input.mousePosition(), (Vector2{10, 99}));
    FeedSdlEvent(MouseMotion(199, 99));
    Frame();
    EXPECT_EQ(input.mousePosition(), (Vector2{199, 0}));
}

TEST_F(SdlInputTest, MouseButtonsGiveEdgesAtTheirPositions) {
    FeedSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 20, 30));
    Frame();
    EXPECT_EQ(SeePointer(input).down, true);
    EXPECT_EQ(input.mousePosition(), (Vector2{20, 69}));
    FeedSdlEvent(MouseMotion(25, 30));
    // Both button events fall into one frame and both edges must be seen. The pointer ends where
    // the last event put it, at x 26 and not at the motion's 25, with y = 99 - 30 = 69.
    FeedSdlEvent(MouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 26, 30));
    FeedSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 26, 30));
    Frame();
    EXPECT_TRUE(input.GetMouseButtonUp(0));
    EXPECT_FALSE(input.GetMouseButton(0));
    EXPECT_TRUE(input.GetMouseButtonDown(1));
    EXPECT_EQ(input.mousePosition(), (Vector2{26, 69}));
    // A button the game has no number for still moves the pointer.
    EXPECT_TRUE(FeedSdlEvent(MouseButton(SDL_MOUSEBUTTONDOWN, 9, 1, 1)));
    Frame();
    // The right button was never let go, but its down edge belonged to the frame before, so
    // nothing counts as newly pressed.
    EXPECT_FALSE(input.anyKeyDown());
    EXPECT_EQ(input.mousePosition(), (Vector2{1, 98}));
}

TEST_F(SdlInputTest, KeyRepeatIsNoNewPress) {
    FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_a));
    Frame();
    EXPECT_TRUE(input.GetKeyDown(KeyCode::A));
    // The frame before used up the first press; a repeat must keep the key held without raising a
    // second down edge.
    FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_a, true));
    Frame();
    EXPECT_FALSE(input.GetKeyDown(KeyCode::A));
    EXPECT_TRUE(input.GetKey(KeyCode::A));
    FeedSdlEvent(Key(SDL_KEYUP, SDLK_a));
    Frame();
    EXPECT_TRUE(input.GetKeyUp(KeyCode::A));
    EXPECT_FALSE(input.anyKey());
}

// Symbols the game has no key for, here Caps Lock and F13, must map to KeyCode::None instead of a
// neighbouring key.
TEST(SdlKeyCode, SymbolsMapToTheGamesKeys) {
    const std::vector<std::pair<SDL_Keycode, KeyCode>> cases = {
        {SDLK_a, KeyCode::A},         {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
        {SDLK_9, KeyCode::Alpha9},    {SDLK_F1, KeyCode::F1},        {SDLK_F12, KeyCode::F12},
        {SDLK_UP, KeyCode::UpArrow},  {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_SPACE, KeyCode::Space},
        {SDLK_RETURN, KeyCode::Return}, {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_RALT, KeyCode::RightAlt},
        {SDLK_CAPSLOCK, KeyCode::None}, {SDLK_F13, KeyCode::None},
    };
    for (const auto& [symbol, key] : cases) {
        EXPECT_EQ(engine::KeyCodeFromSdl(symbol), key) << SDL_GetKeyName(symbol);
    }
}

TEST_F(SdlInputTest, UnknownKeysAreIgnored) {
    FeedSdlEvent(Key(SDL_KEYDOWN, SDLK_CAPSLOCK));
    Frame();
    EXPECT_FALSE(input.anyKey());
}

TEST_F(SdlInputTest, FingersBecomeTouchesInPixels) {
    // Device finger ids are large and arbitrary; the game sees 0 for the first finger.
    FeedSdlEvent(Finger(SDL_FINGERDOWN, 123456789, 0.5f, 0.0f));
    Frame();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.GetTouch(0).fingerId, 0);
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Began);
    // Fractions scale by the size less one, so 1.0 lands on the last pixel: x = 0.5 * 199 = 99.5,
    // and y, turned over, = (1 - 0) * 99 = 99.
    EXPECT_NEAR(input.GetTouch(0).position.x, 99.5f, 1e-3);
    EXPECT_NEAR(input.GetTouch(0).position.y, 99.0f, 1e-3);
    FeedSdlEvent(Finger(SDL_FINGERMOTION, 123456789, 0.0f, 1.0f));
    Frame();
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(input.GetTouch(0).position, (Vector2{0, 0}));
    FeedSdlEvent(Finger(SDL_FINGERUP, 123456789, 0.0f, 1.0f));
    Frame();
    // An ended touch stays listed for one frame so that the game can see the phase; the next frame
    // removes it.
    EXPECT_EQ(input.GetTouch(0).phase, TouchPhase::Ended);
    Frame();
    EXPECT_EQ(input.touchCount(), 0);
}

TEST_F(SdlInputTest, OtherEventsAreNotInput) {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    EXPECT_FALSE(FeedSdlEvent(quit));
}

// A bare engine with no input set up: the event has nowhere to go, and the result must be false.
TEST(SdlInputWithoutInput, EventsAreDropped) {
    engine::Engine engine;
    EXPECT_FALSE(FeedSdlEvent(MouseMotion(1, 1)));
}

SDL_Event PadButton(Uint32 type, Uint8 button) {
    SDL_Event e{};
    e.type = type;
    e.cbutton.button = button;
    e.cbutton.state = type == SDL_CONTROLLERBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    return e;
}

SDL_Event PadAxis(Uint8 axis, Sint16 value) {
    SDL_Event e{};
    e.type = SDL_CONTROLLERAXISMOTION;
    e.caxis.axis = axis;
    e.caxis.value = value;
    return e;
}

TEST_F(SdlInputTest, ControllerButtonsGiveEdges) {
    EXPECT_TRUE(FeedSdlEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_A)));
    FeedSdlEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_START));
    FeedSdlEvent(PadButton(SDL_CONTROLLERBUTTONUP, SDL_CONTROLLER_BUTTON_START));
    Frame();
    EXPECT_TRUE(input.GetGamepadButtonDown(GamepadButton::A));
    EXPECT_TRUE(input.GetGamepadButton(GamepadButton::A));
    // Pressed and let go between two frames: both edges, not held.
    EXPECT_TRUE(input.GetGamepadButtonDown(GamepadButton::Start));
    EXPECT_TRUE(input.GetGamepadButtonUp(GamepadButton::Start));
    EXPECT_FALSE(input.GetGamepadButton(GamepadButton::Start));
    Frame();
    // A frame without events clears the down edge but leaves the button held.
    EXPECT_FALSE(input.GetGamepadButtonDown(GamepadButton::A));
    EXPECT_TRUE(input.GetGamepadButton(GamepadButton::A));
}

// SDL's stick values grow downwards, so y changes sign: -32768 comes out slightly above 1 and is
// clamped, and 32767 gives -1. x keeps its sign, 16384 being about half of the range.
TEST_F(SdlInputTest, SticksReadUpwardsPositiveAndTriggersFromZero) {
    const struct {
        Uint8 axis;
        Sint16 value;
        GamepadAxis seen;
        float expected;
    } cases[] = {
        {SDL_CONTROLLER_AXIS_LEFTY, -32768, GamepadAxis::LeftY, 1.0f},  // pushed up, clamped
        {SDL_CONTROLLER_AXIS_LEFTY, 32767, GamepadAxis::LeftY, -1.0f},
        {SDL_CONTROLLER_AXIS_LEFTX, 16384, GamepadAxis::LeftX, 0.5f},
        {SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767, GamepadAxis::RightTrigger, 1.0f},
    };
    for (const auto& c : cases) {
        FeedSdlEvent(PadAxis(c.axis, c.value));
        Frame();
        EXPECT_NEAR(input.GetGamepadAxis(c.seen), c.expected, 1e-3) << int(c.axis) << " at " << c.value;
    }
}

TEST_F(SdlInputTest, AnUnpluggedControllerLetsGoOfEverything) {
    FeedSdlEvent(PadButton(SDL_CONTROLLERBUTTONDOWN, SDL_CONTROLLER_BUTTON_DPAD_UP));
    // About 0.61 upwards, so the zero read at the end is due to the removal and not to a stick at
    // rest.
    FeedSdlEvent(PadAxis(SDL_CONTROLLER_AXIS_LEFTY, -20000));
    Frame();
    ASSERT_TRUE(input.GetGamepadButton(GamepadButton::DPadUp));
    SDL_Event removed{};
    removed.type = SDL_CONTROLLERDEVICEREMOVED;
    EXPECT_TRUE(FeedSdlEvent(removed));
    Frame();
    // The removal has to look like an ordinary release, up edge included, or code waiting for the
    // edge would miss it.
    EXPECT_TRUE(input.GetGamepadButtonUp(GamepadButton::DPadUp));
    EXPECT_FALSE(input.GetGamepadButton(GamepadButton::DPadUp));
    EXPECT_EQ(input.GetGamepadAxis(GamepadAxis::LeftY), 0.0f);
}

}  // namespace
}  // namespace inputtest
