/*
 * Owns the SDL window, its OpenGL context and the open game controllers, and turns SDL events into
 * calls on the application. PumpEvents drains the queue through HandleEvent, which lets the window
 * react first and then passes the event to the listeners, so a listener that hears of a resize
 * already reads the new size. The drawable size flows through RefreshSize into both the window and
 * Screen, while the desktop place is tracked apart from it and frozen during fullscreen. The
 * constructor starts video, window and context in that order, and the destructor takes them down
 * in reverse.
 */
#include "engine/window/window.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/application.h"
#include "engine/render/image.h"
#include "engine/window/internal/driver_state_scope.h"
#include "engine/window/screen.h"

namespace engine {
namespace {

[[noreturn]] void ThrowSdlError(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

// SDL reads these attributes when it creates the window and the context, so they have to be set
// before either.
void RequestCoreContext() {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
}

// A remembered corner is used only while some display still shows it.
bool OnSomeDisplay(int x, int y) {
    // If SDL cannot count the displays it returns a negative number, the loop does not run, and
    // the window ends up centred.
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds;
        if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
        const SDL_Point corner{x, y};
        // The right and bottom edges lie outside: on a display 1920 wide starting at 0, x = 1919
        // counts and 1920 does not.
        if (SDL_PointInRect(&corner, &bounds)) return true;
    }
    return false;
}

bool IsFullscreenKey(const SDL_KeyboardEvent& key) {
    // A held key sends repeats, which would flip the mode back and forth until it is let go.
    if (key.repeat) return false;
    const bool alt = (key.keysym.mod & KMOD_ALT) != 0;
    return key.keysym.sym == SDLK_F11 || (alt && (key.keysym.sym == SDLK_RETURN || key.keysym.sym == SDLK_KP_ENTER));
}

}  // namespace

Window::Window(const WindowSettings& settings) : hidden_(settings.hidden) {
    // Checked before SDL starts, so this throw leaves nothing to undo.
    if (settings.width <= 0 || settings.height <= 0) {
        throw std::invalid_argument("Window size must be positive, got " + std::to_string(settings.width) +
                                    "x" + std::to_string(settings.height) + ".");
    }
    // Lives until the constructor returns, so it covers the window and context creation below.
    [[maybe_unused]] const DriverStateScope driverState;
    // Reference-counted by SDL, so the audio side may start and stop its own part freely.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("Cannot start the video system");
    RequestCoreContext();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= settings.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    // Both coordinates are needed: with x alone given, the window is centred on both axes.
    const bool placed = settings.x && settings.y && OnSomeDisplay(*settings.x, *settings.y);
    window_ = SDL_CreateWindow(settings.title.c_str(), placed ? *settings.x : SDL_WINDOWPOS_CENTERED,
                               placed ? *settings.y : SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
    if (!window_) {
        // A constructor that throws gets no destructor call, so whatever has been started so far
        // is undone by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        ThrowSdlError("Cannot open the window");
    }
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        // Copied first, because the clean-up calls below may replace SDL's last error.
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw std::runtime_error("Cannot create an OpenGL 3.3 core context: " + reason);
    }
    // Adaptive sync first, then plain vsync; without either the frame loop paces itself.
    vsync_ = settings.vsync && (SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0);
    // Set explicitly, since the driver's default interval may well be 1.
    if (!settings.vsync) SDL_GL_SetSwapInterval(0);
    fullscreen_ = settings.fullscreen;
    // For a start in fullscreen this stands in as the windowed place until there is a real one,
    // with 0 for an absent coordinate. A windowed start overwrites it at once with what SDL
    // reports, including where centring put the window.
    windowed_ = {settings.x.value_or(0), settings.y.value_or(0), settings.width, settings.height, false};
    if (!fullscreen_) RememberWindowedPlace();
    if (!settings.iconPath.empty()) SetIcon(settings.iconPath);
    // Pads are a nicety too: without the subsystem the game plays on keys and pointer.
    gamepadsReady_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!gamepadsReady_) LogWarning(std::string("Game controllers are off: ") + SDL_GetError());
    RefreshSize();
    LogInfo("Window " + std::to_string(width_) + "x" + std::to_string(height_) +
            (vsync_ ? ", vsync on" : ", vsync off") + ", video driver " + SDL_GetCurrentVideoDriver());
}

Window::~Window() {
    // Controllers are closed while their subsystem is still running, and the context goes before
    // the window it was made for.
    for (void* pad : gamepads_) SDL_GameControllerClose(static_cast<SDL_GameController*>(pad));
    if (gamepadsReady_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::RefreshSize() {
    // Pixels, not window units: on a high-density display at scale 2, a 540x960 window gives
    // 1080x1920.
    SDL_GL_GetDrawableSize(window_, &width_, &height_);
    // A minimised window reports nothing to draw into; keep the last real size.
    if (width_ > 0 && height_ > 0) Screen::SetSize(width_, height_);
}

void Window::RememberWindowedPlace() {
    // In fullscreen SDL would report the desktop's size, which would overwrite the place to return
    // to.
    if (fullscreen_) return;
    SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
    // Window units, the same that SDL_CreateWindow takes, so a saved placement can be passed back
    // in as settings.
    SDL_GetWindowSize(window_, &windowed_.width, &windowed_.height);
}

WindowPlacement Window::placement() const {
    WindowPlacement place = windowed_;
    place.fullscreen = fullscreen_;
    return place;
}

void Window::ToggleFullscreen() {
    // Has to come before the switch, while the window still has its own position and size.
    if (!fullscreen_) RememberWindowedPlace();
    const Uint32 mode = fullscreen_ ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (SDL_SetWindowFullscreen(window_, mode) != 0) {
        LogWarning(std::string("Cannot switch fullscreen: ") + SDL_GetError());
        return;
    }
    // Flipped only after SDL agrees, so a failed switch leaves the flag matching the window.
    fullscreen_ = !fullscreen_;
    RefreshSize();
}

// The icon is a nicety: a missing or broken file is logged and the window opens without.
void Window::SetIcon(const std::string& path) {
    try {
        const RgbaImage icon = ReadPng(path);
        // The surface borrows the icon's pixels instead of copying them, so the image must outlive
        // it. The pitch is four bytes a pixel: 128 for an icon 32 wide. SDL_SetWindowIcon makes
        // its own copy, which is why the surface can be freed straight after.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
            const_cast<uint8_t*>(icon.rgba.data()), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32);
        if (!surface) throw std::runtime_error(SDL_GetError());
        SDL_SetWindowIcon(window_, surface);
        SDL_FreeSurface(surface);
    } catch (const std::exception& error) {
        LogWarning("No window icon from " + path + ": " + error.what());
    }
}

void Window::OpenGamepad(int deviceIndex) {
    SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex);
    if (!pad) {
        LogWarning(std::string("Cannot open the game controller: ") + SDL_GetError());
        return;
    }
    gamepads_.push_back(pad);
    const char* name = SDL_GameControllerName(pad);
    LogInfo(std::string("Game controller connected: ") + (name ? name : "unnamed"));
}

void Window::CloseGamepad(int instanceId) {
    for (auto it = gamepads_.begin(); it != gamepads_.end(); ++it) {
        auto* pad = static_cast<SDL_GameController*>(*it);
        // Device indices shift as pads come and go, so an open pad is found by its instance id. An
        // id with no match, such as that of a pad that failed to open, changes nothing.
        if (SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad)) != instanceId) continue;
        SDL_GameControllerClose(pad);
        gamepads_.erase(it);
        LogInfo("Game controller disconnected");
        // The erase has invalidated the iterator, so the loop must not go on.
        return;
    }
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
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                if (followsFocus_) Application::NotifyFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                if (followsFocus_) Application::NotifyFocus(false);
                break;
            // The close button of the window itself, also when SDL would not turn it into
            // SDL_QUIT (more windows, or the hint that keeps the program running).
            case SDL_WINDOWEVENT_CLOSE: Application::RequestQuit(); break;
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                // SDL sends this event for resizes by the user and by the program alike, so one
                // case covers both.
                RefreshSize();
                RememberWindowedPlace();
                break;
            case SDL_WINDOWEVENT_MOVED: RememberWindowedPlace(); break;
            default: break;
        }
    } else if (event.type == SDL_KEYDOWN && IsFullscreenKey(event.key)) {
        ToggleFullscreen();
    } else if (event.type == SDL_CONTROLLERDEVICEADDED && gamepadsReady_) {
        // The same field has two meanings: a device index when a pad is added, an instance id when
        // it is removed. SDL also sends the added event for pads present at start, so those are
        // opened by the first pump.
        OpenGamepad(event.cdevice.which);
    } else if (event.type == SDL_CONTROLLERDEVICEREMOVED) {
        CloseGamepad(event.cdevice.which);
    }
    for (const auto& listener : listeners_) listener(event);
}

void Window::SwapBuffers() { SDL_GL_SwapWindow(window_); }

}  // namespace engine
