// The window's event pump: focus and quit reach the application, every event reaches the
// listeners, and a resize reaches the screen size.

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/platform/application.h"
#include "engine/window/screen.h"
#include "engine/window/window.h"
#include "support/render_fixture.h"

namespace rendertest {
namespace {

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
    heard.clear();

    SDL_Event lost = WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    SDL_Event gained = WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    for (SDL_Event* event : {&lost, &gained, &key, &quit}) ASSERT_EQ(SDL_PushEvent(event), 1) << SDL_GetError();
    window.PumpEvents();

    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    EXPECT_TRUE(engine::Application::QuitRequested());
    EXPECT_EQ(heard, (std::vector<Uint32>{SDL_WINDOWEVENT, SDL_WINDOWEVENT, SDL_KEYDOWN, SDL_QUIT}));
}

TEST_F(WindowTest, TheWindowsCloseButtonAsksToQuit) {
    engine::Window window(Offscreen(90, 160));
    window.PumpEvents();
    SDL_Event close = WindowEvent(SDL_WINDOWEVENT_CLOSE);
    close.window.windowID = SDL_GetWindowID(window.native());
    ASSERT_EQ(SDL_PushEvent(&close), 1) << SDL_GetError();
    window.PumpEvents();
    EXPECT_TRUE(engine::Application::QuitRequested());
}

TEST_F(WindowTest, ResizeChangesTheScreenSize) {
    engine::Window window(Offscreen(90, 160));
    EXPECT_EQ(engine::Screen::width(), 90);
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
        SDL_Event key = press.key;
        ASSERT_EQ(SDL_PushEvent(&key), 1) << SDL_GetError();
        window.PumpEvents();
        EXPECT_EQ(window.fullscreen(), press.fullscreenAfter) << SDL_GetKeyName(press.key.key.keysym.sym);
        EXPECT_EQ(window.placement().fullscreen, press.fullscreenAfter);
        EXPECT_EQ(window.placement().width, 90);
        EXPECT_EQ(window.placement().height, 160);
    }
}

TEST_F(WindowTest, SizeMustBePositive) {
    EXPECT_THROW(engine::Window(Offscreen(0, 100)), std::invalid_argument);
}

}  // namespace
}  // namespace rendertest
