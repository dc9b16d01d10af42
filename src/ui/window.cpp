#include "ui/window.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <utility>

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/canvas_group.h"
#include "ui/windows_controller.h"
#include "util/game_exception.h"
#include "util/game_object_extensions.h"

namespace game {

std::string WindowClassName(const std::type_info& type) {
    if (const engine::ComponentType* registered = engine::ComponentRegistry::Find(type)) return registered->name;
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                          &std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(type.name());
}

std::ostream& operator<<(std::ostream& out, const Window& window) {
    const engine::GameObject* object = window.gameObject();
    return out << (object ? object->name() : std::string()) << " (" << WindowClassName(typeid(window)) << ")";
}

void Window::Init() {
    _animator = GetComponent<engine::Animator>();
    if (_animator) {
        _animationSettings = GetComponent<WindowAnimationSettings>();
        if (!_animationSettings) throw GameException("Window with Animator must have WindowAnimationSettings component.");
    }
    OnInit();
}

bool Window::IsVisible() const {
    const engine::GameObject* object = gameObject();
    return object && !object->destroyPending() && object->activeInHierarchy();
}

void Window::SetMouseInteraction(bool state) {
    GetOrCreate<engine::CanvasGroup>(*gameObject())->SetBlocksRaycasts(state);
}

void Window::PlayWindowSound(const std::string& name) const {
    if (PlaysWindowSounds() && soundPlayer_) soundPlayer_(name);
}

void Window::Show() {
    if (IsVisible()) return;
    PlayWindowSound(WindowOpenSfx());
    gameObject()->SetActive(true);
    SetMouseInteraction(true);
    if (_animator) {
        _animator->SetInteger(AnimationInteger, static_cast<int>(_animationSettings->openAnimation));
        _animator->SetTrigger(OpenTrigger);
        _animationCompleteCallback = [this] { RaiseShown(); };
    } else {
        RaiseShown();
    }
}

void Window::RaiseShown() {
    OnShowed();
    OnShow.Raise(this);
}

void Window::Hide() {
    if (!IsVisible()) return;
    PlayWindowSound(WindowCloseSfx());
    if (_animator) {
        _animator->SetInteger(AnimationInteger, static_cast<int>(_animationSettings->closeAnimation));
        _animator->SetTrigger(CloseTrigger);
        SetMouseInteraction(false);
        _animationCompleteCallback = [this] { FinishHiding(); };
    } else {
        FinishHiding();
    }
}

void Window::FinishHiding() {
    OnHided();
    gameObject()->SetActive(false);
    SetMouseInteraction(false);
    OnHide.Raise(this);
}

void Window::Close() {
    if (_isClosed || closeStarted_) return;
    WindowsController* controller = controller_.Get();
    if (!controller) {
        throw engine::NullReferenceException("Window " + WindowClassName(typeid(*this)) +
                                             " was not made by a WindowsController and cannot close.");
    }
    closeStarted_ = true;
    Hide();
    // The controller runs the rest: the window's own routines stop when it deactivates.
    controller->StartRoutine(CloseSequence());
}

engine::Routine Window::CloseSequence() {
    engine::Ref<Window> self = this;
    while (self && self->gameObject()->activeSelf()) co_await engine::NextFrame{};
    if (!self) co_return;
    _isClosed = true;
    OnClose.Raise(this);
    OnAfterClose.Raise(this);
    engine::GameObject::Destroy(gameObject());
}

engine::Routine Window::CloseWithDelay(float delay) {
    engine::Ref<Window> self = this;
    co_await engine::Seconds{delay};
    if (self) self->Close();
}

void Window::AnimationComplete() {
    std::function<void()> continuation = std::exchange(_animationCompleteCallback, nullptr);
    if (continuation) continuation();
}

void Window::OnAnimationEvent(std::string_view function) {
    if (function == AnimationCompleteEvent) AnimationComplete();
}

}  // namespace game
