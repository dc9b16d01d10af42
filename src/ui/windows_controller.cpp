/*
 * Creates windows from templates, keeps the visible ones in a stack and moves the dimmer beneath
 * the topmost one that asks for it. Control returns through window events: OnShow and OnHide
 * update the stack and the dimmer, OnClose drops the window from the records, and OnAfterClose may
 * start the next queued show. Init loads the templates and connects the dimmer's click, so it
 * comes before the first window is shown.
 */
#include "ui/windows_controller.h"

#include <algorithm>
#include <exception>
#include <sstream>

#include "engine/input/input.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/button.h"
#include "util/assets.h"
#include "util/format.h"
#include "util/log.h"

namespace game {
namespace {

// How far the dimmer reaches beyond its parent on every side.
constexpr float kBackgroundOverhang = 100;

// The visible windows joined by ", ", or "EMPTY".
std::string StackText(const WindowsController::WindowList& windows) {
    std::ostringstream out;
    const char* separator = "";
    for (const engine::Ref<Window>& window : windows) {
        if (!window) continue;  // destroyed without a close (a scene unload)
        out << separator << *window.Get();
        // Set only after a window is written, so a skipped first entry leaves no leading comma.
        separator = ", ";
    }
    const std::string text = out.str();
    return text.empty() ? "EMPTY" : text;
}

// A's press, or Enter's without Alt (Alt+Enter switches fullscreen).
bool DefaultButtonKeyDown() {
    using engine::Input;
    using engine::KeyCode;
    if (Input::GetGamepadButtonDown(engine::GamepadButton::A)) return true;
    const bool alt = Input::GetKey(KeyCode::LeftAlt) || Input::GetKey(KeyCode::RightAlt);
    return Input::GetKeyDown(KeyCode::Return) && !alt;
}

}  // namespace

void WindowsController::Init() {
    _availableWindows.clear();
    for (Window* available : Assets::LoadAll<Window>("UI/Windows")) _availableWindows.emplace_back(available);
    _canvas->SetPlaneDistance(1);
    _canvas->SetSortingOrder(10);
    // Unsubscribing first lets Init run again without one click reaching the handler twice.
    _backgroundClicker->OnClick.Unsubscribe(this, &WindowsController::TryCloseActiveWindow);
    _backgroundClicker->OnClick.Subscribe(this, &WindowsController::TryCloseActiveWindow);
    _backgroundController->Init();
}

void WindowsController::LogCreateFailure(const std::type_info& type) const {
    Log::Error("Failed to create window TYPE={" + WindowClassName(type) + "}");
}

// Returns the new window inactive and recorded under its class, or null when no instance was made.
// An exception from the window's Init reaches the caller after the record is undone.
Window* WindowsController::CreateWindow(const Window& templateWindow, const std::type_info& type) {
    const std::type_index key(type);
    Window* window = engine::GameObject::Instantiate(templateWindow, &_windowContainer->transform());
    if (!window) return nullptr;
    _windows[key] = window;
    window->gameObject()->SetName(WindowClassName(type));
    // Set before Init because Window::Close throws without a controller.
    window->controller_ = this;
    try {
        window->Init();
    } catch (...) {
        // A window that cannot initialise is never handed out, nor left on the screen.
        _windows.erase(key);
        window->gameObject()->SetActive(false);
        engine::GameObject::Destroy(window->gameObject());
        throw;
    }
    // Connected only once Init has succeeded, so a failed window never enters the stack.
    window->OnShow.Subscribe(this, &WindowsController::OnWindowShown);
    window->OnHide.Subscribe(this, &WindowsController::OnWindowHidden);
    window->OnClose.Subscribe(this, &WindowsController::Forget);
    window->OnAfterClose.Subscribe(this, &WindowsController::RunQueueStep);
    // The buttons are collected once, here; one added to the window later is not relayed.
    for (engine::Button* button : window->gameObject()->GetComponentsInChildren<engine::Button>(true)) {
        button->onClick.Subscribe(this, &WindowsController::RaiseButtonClick);
    }
    // Window::Show returns early for a visible window, so a new one must be inactive or its first
    // show would raise no OnShow.
    window->gameObject()->SetActive(false);
    return window;
}

// Compares the exact run-time class: a window derived from a listed class does not match.
bool WindowsController::HasAnyOf(const std::vector<std::type_index>& classes) const {
    for (const engine::Ref<Window>& window : _visibleWindows) {
        if (window && std::find(classes.begin(), classes.end(), std::type_index(typeid(*window.Get()))) != classes.end()) {
            return true;
        }
    }
    return false;
}

// The stack is sorted from high ZOrder to low, so the last entry is the one drawn on top.
Window* WindowsController::GetTopmostWindow() const {
    return _visibleWindows.empty() ? nullptr : _visibleWindows.back().Get();
}

// CreateWindow names each object after its class, so this is normally the class name.
std::optional<std::string> WindowsController::GetTopmostWindowName() const {
    const Window* topmost = GetTopmostWindow();
    if (!topmost) return std::nullopt;
    return topmost->gameObject()->name();
}

void WindowsController::HideVisibleStack() {
    // Works on a copy because a window without an animator raises OnHide at once, and
    // OnWindowHidden then erases it from _visibleWindows.
    const WindowList stack = _visibleWindows;
    for (const engine::Ref<Window>& window : stack) {
        if (window) window->Hide();
    }
}

void WindowsController::OnWindowShown(Window* window) {
    std::erase(_visibleWindows, nullptr);  // windows destroyed without a close (a scene unload)
    if (std::find(_visibleWindows.begin(), _visibleWindows.end(), window) == _visibleWindows.end()) {
        _visibleWindows.emplace_back(window);
    }
    // Stable, so among equal ZOrders the newly added window stays on top: A and B at 0 plus a new
    // C at 5 give C, A, B. The comparison dereferences each entry, which is why the null ones are
    // erased first.
    std::stable_sort(_visibleWindows.begin(), _visibleWindows.end(),
                     [](const engine::Ref<Window>& a, const engine::Ref<Window>& b) {
                         return a->ZOrder() > b->ZOrder();
                     });
    // Siblings start at 1, leaving 0 for the dimmer: C, A, B take 1, 2, 3.
    for (size_t i = 0; i < _visibleWindows.size(); ++i) {
        _visibleWindows[i]->transform().SetSiblingIndex(static_cast<int>(i) + 1);
    }
    Log::Debug(Format("window show ID={0}, sibling_index={1}", *window, window->transform().GetSiblingIndex()));
    UpdateBackground(GetTopmostWindow());
}

// Moves the window from the visible list to the hiding list, where it stays until it is shown
// again or closed.
void WindowsController::OnWindowHidden(Window* window) {
    std::erase(_visibleWindows, window);
    if (std::find(_hidingWindows.begin(), _hidingWindows.end(), window) == _hidingWindows.end()) {
        _hidingWindows.emplace_back(window);
    }
    // Keyed subscriptions: a window hidden many times still has one of each.
    window->OnShow.Unsubscribe(this, &WindowsController::RemoveFromHiding);
    window->OnShow.Subscribe(this, &WindowsController::RemoveFromHiding);
    window->OnAfterClose.Unsubscribe(this, &WindowsController::RemoveFromHiding);
    window->OnAfterClose.Subscribe(this, &WindowsController::RemoveFromHiding);
    Log::Debug(Format("window hide ID={0}, window_stack= {1}", *window, StackText(_visibleWindows)));
    UpdateBackground(GetTopmostWindow());
}

void WindowsController::RemoveFromHiding(Window* window) { std::erase(_hidingWindows, window); }

// Matches the window itself, not its class. It runs on OnClose, before RunQueueStep on
// OnAfterClose, so a queued show of the same class does not find the closing window in the
// records.
void WindowsController::Forget(Window* window) {
    std::erase_if(_windows, [window](const auto& entry) { return entry.second == window; });
    std::erase(_visibleWindows, window);
}

// Starts at most one queued show per call, and none while a window is still visible.
void WindowsController::RunQueueStep(Window* /*closed*/) {
    if (_windowQueue.empty() || HasAnyVisible()) return;
    // The entry leaves the queue before it runs, so the show sees a queue without itself.
    std::function<void()> show = std::move(_windowQueue.front());
    _windowQueue.pop_front();
    show();
}

void WindowsController::UpdateBackground(Window* topmost) {
    if (!topmost && !_windowQueue.empty()) return;  // a queued window is about to show
    if (!topmost || !topmost->NeedShowBackground()) {
        _backgroundController->Hide();
        return;
    }
    engine::Transform& background = _background->transform();
    // Going to 0 first makes the next index right wherever the dimmer was. From C, A, B, dimmer it
    // becomes dimmer, C, A, B; B is then at 3, and moving the dimmer to 2 gives C, A, dimmer, B.
    // Without this step B would be at 2 and the dimmer would land at 1, below A.
    background.SetSiblingIndex(0);
    background.SetSiblingIndex(std::max(0, topmost->transform().GetSiblingIndex() - 1));
    _background->SetAnchorMin({0, 0});
    _background->SetAnchorMax({1, 1});
    _background->SetAnchoredPosition3D({0, 0, static_cast<float>(topmost->ZOrder())});
    // With the anchors on the parent's corners the offsets are pure overhang: an 800 x 600 parent
    // gets a 1000 x 800 dimmer.
    _background->SetOffsetMin({-kBackgroundOverhang, -kBackgroundOverhang});
    _background->SetOffsetMax({kBackgroundOverhang, kBackgroundOverhang});
    _backgroundController->Show();
}

// Needs both properties: a window that may be closed by the background but shows no dimmer stays
// open.
void WindowsController::TryCloseActiveWindow() {
    Window* topmost = GetTopmostWindow();
    if (topmost && topmost->CanBeClosedByBackground() && topmost->NeedShowBackground()) topmost->Close();
}

// Searches from the top of the stack down and presses the first interactable default button, so a
// window without a usable one passes the key to the window below. False when none is found,
// otherwise what Press returns.
bool WindowsController::PressDefaultButton() {
    const WindowList stack = _visibleWindows;  // a press may show or hide windows
    for (auto it = stack.rbegin(); it != stack.rend(); ++it) {
        engine::Button* button = *it ? (*it)->DefaultButton() : nullptr;
        if (button && button->IsInteractable()) return button->Press();
    }
    return false;
}

void WindowsController::Update() {
    // Scenes made by tests may run without any input.
    if (engine::Input::Installed() && DefaultButtonKeyDown()) PressDefaultButton();
}

// The template fills these references, and Init and CreateWindow use them, so both need an
// instance made from it.
void WindowsController::RegisterFields() {
    engine::ComponentRegistry::Register<WindowsController>("WindowsController")
        .Field("_canvas", &WindowsController::_canvas)
        .Field("_windowContainer", &WindowsController::_windowContainer)
        .Field("_background", &WindowsController::_background)
        .Field("_backgroundController", &WindowsController::_backgroundController)
        .Field("_backgroundClicker", &WindowsController::_backgroundClicker);
}

}  // namespace game
