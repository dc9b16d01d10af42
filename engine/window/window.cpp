#include "engine/window/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/window/internal/driver_state_scope.h"
#include "engine/window/screen.h"

namespace engine {
namespace {

[[noreturn]] void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

}  // namespace

Window::Window(const WindowSettings& settings) : hidden_(settings.hidden) {
    if (settings.width <= 0 || settings.height <= 0) {
        throw std::invalid_argument("Window size must be positive, got " + std::to_string(settings.width) +
                                    "x" + std::to_string(settings.height) + ".");
    }
    [[maybe_unused]] const DriverStateScope driverState;
    // Reference-counted by SDL, so the audio side may start and stop its own part freely.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("Cannot start the video system");
    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               settings.width, settings.height, flags);
    if (!window_) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ThrowSdlError("Cannot open the window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot create an OpenGL 3.3 core context: " + reason);
    }
    // Adaptive sync first, then plain vsync; without either the frame loop paces itself.
    vsync_ = settings.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    RefreshSize();
    LogInfo("Window " + std::to_string(width_) + "x" + std::to_string(height_) +
            (vsync_ ? ", vsync on" : ", vsync off") + ", video driver " + SDL_GetCurrentVideoDriver());
}

Window::~Window() {
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshSize() {
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    // A minimised window reports nothing to draw into; keep the last real size.
    if (width_ > 0 && height_ > 0) Screen::SetSize(width_, height_);
}

void Window::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event);
}

void Window::HandleEvent(const SDL_Event& event) {
    if (event.type == SDL_QUIT) {
        Application::RequestQuit();
    } else if (event.type == SDL_WINDOWEVENT) {
        switch (event.window.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: Application::NotifyFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST: Application::NotifyFocus(false); break;
            // The close button of the window itself, also when SDL would not turn it into
            // SDL_QUIT (more windows, or the hint that keeps the program running).
            case SDL_WINDOWEVENT_CLOSE: Application::RequestQuit(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED: RefreshSize(); break;
            default: break;
        }
    }
    for (const auto& listener : listeners_) listener(event);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
