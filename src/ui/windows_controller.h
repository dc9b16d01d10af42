#pragma once
// The window manager (G::Instance()->Windows()): an engine component on the UI root
// ("Main/Windows"). It knows the window templates in the resource folder "UI/Windows",
// makes at most one live instance per window class on first use, keeps the visible
// windows stacked by ZOrder, puts the shared dimmer directly under the topmost window
// when that window asks for it, and runs a queue of shows that wait for a free screen.
//
// The stack is ordered by descending ZOrder (a lower ZOrder is drawn above a higher
// one); windows of equal ZOrder keep their order of showing, the later one on top.
// Generic members take the window class T; the registry keys on the exact class.
//
//   auto* win = windows->ShowWindow<WinWindow>(levelResult);   // null if it cannot be made
//   windows->ShowAfter<RateUsWindow>();          // at once, or after the next close
//   co_await windows->WaitForWindowClose<WinWindow>();

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "ui/background_controller.h"
#include "ui/click_handler_mediator.h"
#include "ui/window.h"

namespace game {

// What templates set on a WindowsController. Its copy constructor copies all of it at
// once and none of the running state.
struct WindowsControllerFields {
protected:
    // Authored on the UI root.
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GameObject> _windowContainer;
    engine::Ref<engine::RectTransform> _background;
    engine::Ref<BackgroundController> _backgroundController;
    engine::Ref<ClickHandlerMediator> _backgroundClicker;
};

class WindowsController : public engine::Component, public WindowsControllerFields {
public:
    static void RegisterFields();

    using WindowList = std::vector<engine::Ref<Window>>;

    WindowsController() = default;
    // A copy (from the "Main/Windows" template) keeps the authored references only.
    WindowsController(const WindowsController& other)
        : engine::Component(other), WindowsControllerFields(other) {}

    engine::Canvas* Canvas() const { return _canvas.Get(); }

    // The window manager the game's screens are shown on, as its owner (the service root)
    // hands it in; null before that or once it is gone. Screen-space helpers place
    // scene points on its canvas.
    static WindowsController* Main() { return main_.Get(); }
    static void SetMain(WindowsController* windows) { main_ = windows; }

    // Loads every window template under "UI/Windows" (NullResourcesLoadException when
    // there is none), sets the canvas's plane distance to 1 and sorting order to 10,
    // wires the background click and initialises the dimmer. Called once after loading.
    void Init();

    // The live instance of T, made from the first template that is a T on first use;
    // null (with the error "Failed to create window TYPE={T}") when there is none.
    template <class T>
    T* GetOrCreateWindow();
    // The live instance of T, or null; never creates one.
    template <class T>
    T* GetWindow() const;

    // GetOrCreateWindow<T>, then Show(args...) on it; returns the window (or null).
    template <class T, class... A>
        requires requires(T& window, A... args) { window.Show(args...); }
    T* ShowWindow(A... args);
    template <class T>
    void CloseWindow();

    // Whether a window of exactly class T is visible.
    template <class T>
    bool IsWindowVisible() const;
    bool HasAnyVisible() const { return !_visibleWindows.empty(); }
    // Whether a visible window's exact class is among classes.
    bool HasAnyOf(const std::vector<std::type_index>& classes) const;
    Window* GetTopmostWindow() const;
    // The topmost window's object name, or nothing.
    std::optional<std::string> GetTopmostWindowName() const;
    // Bottom first; the last entry is the topmost window.
    const WindowList& GetVisibleStack() const { return _visibleWindows; }
    void HideVisibleStack();
    bool ThereIsNoHidingWindows() const { return _hidingWindows.empty(); }

    // Shows at once when no window is visible; otherwise queues the show until a window
    // has closed and the screen is free.
    template <class T, class... A>
        requires requires(T& window, A... args) { window.Show(args...); }
    void ShowAfter(A... args);
    // The same, and once shown, on_close is subscribed to the window's OnAfterClose.
    template <class T, class A1, class A2>
    void ShowAfter(A1 a1, A2 a2, std::function<void(Window*)> on_close);

    // Routines (start them on a component, or co_await them in one):
    // makes the window at once, waits delay seconds of game time, then shows it.
    template <class T>
    engine::Routine ShowWithDelay(float delay);
    // Closes the live T (if any) and waits until its close has finished.
    template <class T>
    engine::Routine CloseWindowAndWait();
    // Ends at once without a live T; otherwise waits for its OnAfterClose.
    template <class T>
    engine::Routine WaitForWindowClose();
    // Waits until a live T exists (made, not necessarily visible).
    template <class T>
    engine::Routine WaitForWindow();
    // As WaitForWindow, giving up once the summed frame times reach time_seconds.
    template <class T>
    engine::Routine WaitForWindowForTime(float time_seconds);
    template <class T>
    engine::Routine WaitForWindowThenWaitForClose();
    template <class T>
    engine::Routine WaitForWindowForTimeThenWaitForClose(float time_seconds);

    // Closes the topmost window when it both needs the background and may be closed by it.
    void TryCloseActiveWindow();
    // Presses the default button of the topmost visible window that has a usable one
    // (active and interactable), as a gamepad's A or the Enter key does each frame they go
    // down; overlays that name none (the coin counter, health bars) are passed over.
    // Returns whether a button was pressed.
    bool PressDefaultButton();

    // Raised whenever a Button of one of its windows is clicked: the one place for what
    // every press shares (its sound).
    engine::Event<> OnButtonClick;

protected:
    void Update() override;

private:
    // Makes, registers under type, names, initialises and hides an instance of the template.
    Window* CreateWindow(const Window& templateWindow, const std::type_info& type);
    void LogCreateFailure(const std::type_info& type) const;

    void OnWindowShown(Window* window);
    void OnWindowHidden(Window* window);
    void RemoveFromHiding(Window* window);
    void Forget(Window* window);
    void RunQueueStep(Window* window);
    void UpdateBackground(Window* topmost);
    void RaiseButtonClick() { OnButtonClick.Raise(); }

    static inline engine::Ref<WindowsController> main_;
    WindowList _visibleWindows;
    std::unordered_map<std::type_index, engine::Ref<Window>> _windows;
    WindowList _hidingWindows;
    std::deque<std::function<void()>> _windowQueue;
    WindowList _availableWindows;
};

// --- templates ---

template <class T>
T* WindowsController::GetWindow() const {
    const auto found = _windows.find(typeid(T));
    return found == _windows.end() ? nullptr : dynamic_cast<T*>(found->second.Get());
}

template <class T>
T* WindowsController::GetOrCreateWindow() {
    if (T* live = GetWindow<T>()) return live;
    for (const engine::Ref<Window>& available : _availableWindows) {
        if (dynamic_cast<const T*>(available.Get())) {
            if (T* made = dynamic_cast<T*>(CreateWindow(*available, typeid(T)))) return made;
            break;
        }
    }
    LogCreateFailure(typeid(T));
    return nullptr;
}

template <class T, class... A>
    requires requires(T& window, A... args) { window.Show(args...); }
T* WindowsController::ShowWindow(A... args) {
    T* window = GetOrCreateWindow<T>();
    if (window) window->Show(args...);
    return window;
}

template <class T>
void WindowsController::CloseWindow() {
    if (T* window = GetWindow<T>()) window->Close();
}

template <class T>
bool WindowsController::IsWindowVisible() const {
    for (const engine::Ref<Window>& window : _visibleWindows) {
        if (window && typeid(*window.Get()) == typeid(T)) return true;
    }
    return false;
}

template <class T, class... A>
    requires requires(T& window, A... args) { window.Show(args...); }
void WindowsController::ShowAfter(A... args) {
    if (!HasAnyVisible()) {
        ShowWindow<T>(args...);
        return;
    }
    _windowQueue.push_back([this, args...] { ShowWindow<T>(args...); });
}

template <class T, class A1, class A2>
void WindowsController::ShowAfter(A1 a1, A2 a2, std::function<void(Window*)> on_close) {
    auto show = [this, a1, a2, on_close] {
        if (T* window = ShowWindow<T>(a1, a2)) window->OnAfterClose.Subscribe(on_close);
    };
    if (!HasAnyVisible()) {
        show();
        return;
    }
    _windowQueue.push_back(std::move(show));
}

template <class T>
engine::Routine WindowsController::ShowWithDelay(float delay) {
    engine::Ref<T> window = GetOrCreateWindow<T>();
    co_await engine::Seconds{delay};
    if (window) window->Show();
}

template <class T>
engine::Routine WindowsController::CloseWindowAndWait() {
    T* window = GetWindow<T>();
    if (!window) co_return;
    window->Close();
    co_await WaitForWindowClose<T>();
}

template <class T>
engine::Routine WindowsController::WaitForWindowClose() {
    engine::Ref<T> window = GetWindow<T>();
    if (!window) co_return;
    auto closed = std::make_shared<bool>(false);
    window->OnAfterClose.Subscribe([closed](Window*) { *closed = true; });
    // A window destroyed some other way never closes: stop waiting for it then.
    while (!*closed && window) co_await engine::NextFrame{};
}

template <class T>
engine::Routine WindowsController::WaitForWindow() {
    while (!GetWindow<T>()) co_await engine::NextFrame{};
}

template <class T>
engine::Routine WindowsController::WaitForWindowForTime(float time_seconds) {
    float waited = 0;
    while (!GetWindow<T>() && waited < time_seconds) {
        co_await engine::NextFrame{};
        waited += engine::Time::deltaTime();
    }
}

template <class T>
engine::Routine WindowsController::WaitForWindowThenWaitForClose() {
    co_await WaitForWindow<T>();
    co_await WaitForWindowClose<T>();
}

template <class T>
engine::Routine WindowsController::WaitForWindowForTimeThenWaitForClose(float time_seconds) {
    co_await WaitForWindowForTime<T>(time_seconds);
    co_await WaitForWindowClose<T>();
}

}  // namespace game
