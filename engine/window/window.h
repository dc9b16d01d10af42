#pragma once
// The game's window and its OpenGL 3.3 core context (SDL2). It pumps the SDL events once
// per frame: window focus and quit requests go to engine::Application, and every event is
// then handed to the listeners (input reads the pointer and keys from there).
//
// F11 or Alt+Enter switch between the window and fullscreen. Game controllers are opened
// as they are plugged in (and those present at start) and closed when unplugged; their
// events reach the listeners like any other.
//
// Without a display, run with SDL_VIDEODRIVER=offscreen and a hidden window: Mesa still
// gives a full GL context that draws correct pixels.

#include <functional>
#include <optional>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

// Where a window sits on the desktop when it is not fullscreen, and whether it is.
struct WindowPlacement {
    int x = 0;
    int y = 0;
    int width = 540;
    int height = 960;
    bool fullscreen = false;
};

struct WindowSettings {
    std::string title = "Triform";
    int width = 540;
    int height = 960;
    // The top-left corner on the desktop; centred when absent or when no display holds it
    // any more (a monitor unplugged since).
    std::optional<int> x;
    std::optional<int> y;
    bool fullscreen = false;
    bool hidden = false;  // offscreen drawing: screenshots, tests, benchmarks
    bool vsync = true;
    std::string iconPath;  // a PNG shown as the window's icon; empty: none
};

class Window {
public:
    using EventListener = std::function<void(const SDL_Event&)>;

    // Opens the window and makes its GL context current. Throws std::runtime_error with
    // SDL's reason when there is no video driver or no GL 3.3 context, and
    // std::invalid_argument for a size that is not positive.
    explicit Window(const WindowSettings& settings = {});
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // The drawable size in pixels (also kept in engine::Screen).
    int width() const { return width_; }
    int height() const { return height_; }
    bool vsync() const { return vsync_; }
    bool hidden() const { return hidden_; }
    bool fullscreen() const { return fullscreen_; }

    // Between the window and the desktop-sized fullscreen; the windowed place is kept.
    void ToggleFullscreen();
    // The last windowed place and size (also while fullscreen) and the fullscreen flag.
    WindowPlacement placement() const;

    // Handles every pending event; call once per frame.
    void PumpEvents();
    // Every SDL event is handed to each listener, in the order they were added, after the
    // window has taken what it needs from it.
    void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
    // Whether gaining and losing the desktop's focus pauses the game (on unless a replay
    // plays the recorded focus changes instead).
    void SetFollowsFocus(bool follows) { followsFocus_ = follows; }
    // Shows the frame just drawn.
    void SwapBuffers();

    SDL_Window* native() const { return window_; }

private:
    void HandleEvent(const SDL_Event& event);
    void RefreshSize();
    void RememberWindowedPlace();
    void SetIcon(const std::string& path);
    void OpenGamepad(int deviceIndex);
    void CloseGamepad(int instanceId);

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::vector<EventListener> listeners_;
    std::vector<void*> gamepads_;  // SDL_GameController handles, open while plugged in
    bool gamepadsReady_ = false;
    int width_ = 0;
    int height_ = 0;
    bool vsync_ = false;
    bool hidden_ = false;
    bool fullscreen_ = false;
    bool followsFocus_ = true;
    WindowPlacement windowed_;
};

}  // namespace engine
