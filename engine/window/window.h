#pragma once
// The game's window and its OpenGL 3.3 core context (SDL2). It pumps the SDL events once
// per frame: window focus and quit requests go to engine::Application, and every event is
// then handed to the listeners (input reads the pointer and keys from there).
//
// Without a display, run with SDL_VIDEODRIVER=offscreen and a hidden window: Mesa still
// gives a full GL context that draws correct pixels.

#include <functional>
#include <string>
#include <vector>

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Triform";
    int width = 540;
    int height = 960;
    bool fullscreen = false;
    bool hidden = false;  // offscreen drawing: screenshots, tests, benchmarks
    bool vsync = true;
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

    // Handles every pending event; call once per frame.
    void PumpEvents();
    // Every SDL event is handed to each listener, in the order they were added, after the
    // window has taken what it needs from it.
    void AddEventListener(EventListener listener) { listeners_.push_back(std::move(listener)); }
    // Shows the frame just drawn.
    void SwapBuffers();

    SDL_Window* native() const { return window_; }

private:
    void HandleEvent(const SDL_Event& event);
    void RefreshSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    std::vector<EventListener> listeners_;
    int width_ = 0;
    int height_ = 0;
    bool vsync_ = false;
    bool hidden_ = false;
};

}  // namespace engine
