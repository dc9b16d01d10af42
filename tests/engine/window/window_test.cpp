// The window's event pump: focus and quit reach the application, every event reaches the
// listeners, and a resize reaches the screen size.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/input/sdl_input.h"
#include "engine/platform/application.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"
#include "support/render_fixture.h"

namespace rendertest {
namespace {

// Drives a real window through SDL's own event queue: a test pushes hand-built events, resizes the
// window or attaches a virtual pad, then calls PumpEvents to have the queue handled. What came of
// it is read from the Application's quit and pause state, from Screen, from the window's
// accessors, or from listeners added to the window. Events built by the helpers start zeroed, so
// just the fields a test sets carry meaning. The Application's state outlives a single window,
// which is why the fixture resets it after each test.
SDL_Event WindowEvent(Uint8 kind) {
    SDL_Event event{};
    event.type = SDL_WINDOWEVENT;
    event.window.event = kind;
    return event;
}

class WindowTest : public ::testing::Test {
protected:
    void TearDown() override { engine::Application::Reset(); }
};

TEST_F(WindowTest, PumpHandsFocusAndQuitToTheApplicationAndEveryEventToListeners) {
    engine::Window window(Offscreen(90, 160));
    std::vector<Uint32> heard;
    window.AddEventListener([&heard](const SDL_Event& event) { heard.push_back(event.type); });
    std::vector<bool> pauses;
    [[maybe_unused]] const auto subscription = engine::Application::OnPause.Subscribe([&pauses](bool paused) { pauses.push_back(paused); });
    window.PumpEvents();  // whatever the driver queued at start
    // The startup events differ between drivers, so their types are dropped before the exact
    // comparison below. The pauses list is not cleared, so that comparison also requires that
    // startup raised no pause.
    heard.clear();

    SDL_Event lost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event gained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    // SDL_PushEvent copies the event into the queue and returns 1 when it was queued, 0 when a
    // filter dropped it and a negative number on error, so comparing with 1 catches both failures.
    for (SDL_Event* event : {&lost, &gained, &key, &quit}) ASSERT_EQ(SDL_PushEvent(event), 1) << SDL_GetError();
    window.PumpEvents();

    // Losing focus arrives as paused = true and regaining it as false. Both are SDL_WINDOWEVENT to
    // a listener, which is why that type is expected twice.
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(heard, (std::vector<Uint32>{SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_KEYDOWN, SDL_QUIT}));
}

TEST_F(WindowTest, TheWindowsCloseButtonAsksToQuit) {
    engine::Window window(Offscreen(90, 160));
    window.PumpEvents();
    SDL_Event close = WindowEvent(SDL_WINDOWEVENT_CLOSE);
    // Unlike the focus events above, which leave the id at 0, this one names the window it closes.
    close.window.windowID = SDL_GetWindowID(window.native());
    ASSERT_EQ(SDL_PushEvent(&close), 1) << SDL_GetError();
    window.PumpEvents();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(WindowTest, ResizeChangesTheScreenSize) {
    engine::Window window(Offscreen(90, 160));
    EXPECT_EQ(engine::Screen::width(), 90);
    // The resize goes through SDL rather than the engine's window, so the new size can be seen
    // only after the pump has handled the resulting event.
    SDL_SetWindowSize(window.native(), 120, 200);
    window.PumpEvents();
    EXPECT_EQ(window.width(), 120);
    EXPECT_EQ(engine::Screen::height(), 200);
}

SDL_Event KeyDown(SDL_Keycode key, Uint16 modifiers) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.sym = key;
    event.key.keysym.mod = modifiers;
    return event;
}

TEST_F(WindowTest, F11AndAltEnterSwitchFullscreenAndTheWindowedPlaceIsKept) {
    engine::Window window(Offscreen(90, 160));
    window.PumpEvents();
    // The rows share one window, so each starts from the state the previous one left: windowed,
    // full, windowed, full, still full after plain Enter, windowed. Reordering or removing a row
    // changes what the later ones must expect.
    const struct {
        SDL_Event key;
        bool fullscreenAfter;
    } presses[] = {
        {KeyDown(SDLK_F11, KMOD_NONE), true},
        {KeyDown(SDLK_F11, KMOD_NONE), false},
        {KeyDown(SDLK_RETURN, KMOD_LALT), true},
        {KeyDown(SDLK_RETURN, KMOD_NONE), true},  // Enter alone is only a key
        {KeyDown(SDLK_RETURN, KMOD_RALT), false},
    };
    for (const auto& press : presses) {
        // The table is const and SDL_PushEvent takes a pointer to a mutable event, so a copy is
        // pushed.
        SDL_Event key = press.key;
        ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
        window.PumpEvents();
        EXPECT_EQ(window.fullscreen(), press.fullscreenAfter) << SDL_GetKeyName(press.key.key.keysym.sym);
        EXPECT_EQ(window.placement().fullscreen, press.fullscreenAfter);
        // The placement keeps reporting the windowed 90x160 while fullscreen is on; only its flag
        // changes.
        EXPECT_EQ(window.placement().width, 90);
        EXPECT_EQ(window.placement().height, 160);
    }
}

// A pad plugged in while the game runs (SDL's virtual controller stands in for one) is
// opened by the window, so its buttons reach the input; unplugged, everything is let go.
TEST_F(WindowTest, AGamepadPluggedInWhileRunningIsOpenedAndItsButtonsReachTheInput) {
    // SDL holds pads' events back from a window without focus, which a hidden one never has.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    engine::Window window(Offscreen(90, 160));
    engine::Engine engine;
    engine::InputState& input = engine::Input::Install(engine);
    window.AddEventListener([](const SDL_Event& event) { engine::FeedSdlEvent(event); });
    window.PumpEvents();

    // The result is a device index, negative on failure. Opening and detaching the pad both take
    // this index.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    // The test needs its own handle to press the virtual button. SDL counts opens, so this one is
    // separate from the window's and has its own close below.
    SDL_Joystick* pad = SDL_JoystickOpen(device);
    ASSERT_NE(pad, nullptr) << SDL_GetError();
    window.PumpEvents();  // plugged in: the window opens it as a game controller
    // This only sets the pad's state; SDL turns it into a button event when joysticks are updated
    // during the next pump. From there the listener feeds it to the input, and it is read after a
    // frame.
    SDL_JoystickSetVirtualButton(pad, SDL_CONTROLLER_BUTTON_A, 1);
    window.PumpEvents();
    engine.Frame(0.02);
    EXPECT_TRUE(input.GetGamepadButtonDown(engine::GamepadButton::A));

    SDL_JoystickClose(pad);
    SDL_JoystickDetachVirtual(device);
    // The button was never released, so the input can read it as up only because the unplugging
    // let it go.
    window.PumpEvents();
    engine.Frame(0.02);
    EXPECT_FALSE(input.GetGamepadButton(engine::GamepadButton::A));
    // Hints hold for the whole process, so this one is put back for the tests that follow.
    SDL_ResetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS);
}

TEST_F(WindowTest, SizeMustBePositive) {
    // Only the width is zero here: one bad dimension is enough for the constructor to throw.
    EXPECT_THROW(engine::Window(Offscreen(0, 100)), std::invalid_argument);
}

}  // namespace
}  // namespace rendertest
