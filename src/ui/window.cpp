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
        // Show and Hide read the settings without a null check whenever there is an animator, so a
        // missing one must stop the window here.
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
    if (animating_ == Animating::Closing) {
        // Asked back while it leaves: the hide ends now (so every OnHide follows an
        // OnShow) and a close that was under way is called off; then it opens afresh.
        AnimationComplete();
        closeStarted_ = false;
    }
    if (IsVisible()) return;
    PlayWindowSound(WindowOpenSfx());
    gameObject()->SetActive(true);
    SetMouseInteraction(true);
    if (_animator) {
        _animationCompleteCallback = [this] { RaiseShown(); };
        Animate(_animationSettings->openAnimation, OpenTrigger, Animating::Opening);
    } else {
        RaiseShown();
    }
}

void Window::Animate(AnimationType side, std::string_view trigger, Animating what) {
    animating_ = what;
    _animator->SetInteger(AnimationInteger, static_cast<int>(side));
    _animator->SetTrigger(trigger);
    // The clip's first pose at once: a window shown after the animators of this frame
    // have run never draws one frame at rest before it slides in.
    _animator->Advance(0);
}

void Window::RaiseShown() {
    OnShowed();
    OnShow.Raise(this);
}

void Window::Hide() {
    // Hidden while it still opens: it counts as shown first, so the stack and the
    // window's own OnShowed and OnHided stay paired.
    if (animating_ == Animating::Opening) AnimationComplete();
    if (!IsVisible() || animating_ == Animating::Closing) return;
    PlayWindowSound(WindowCloseSfx());
    if (_animator) {
        SetMouseInteraction(false);
        _animationCompleteCallback = [this] { FinishHiding(); };
        Animate(_animationSettings->closeAnimation, CloseTrigger, Animating::Closing);
    } else {
        FinishHiding();
    }
}

void Window::FinishHiding() {
    // The hook runs while the object is still active; OnHide listeners find it inactive.
    // CloseSequence waits for this deactivation.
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
    // Set before Hide, which without an animator raises OnHide at once; a listener calling Close
    // again then returns at the guard.
    closeStarted_ = true;
    Hide();
    // The controller runs the rest: the window's own routines stop when it deactivates.
    controller->StartRoutine(CloseSequence());
}

engine::Routine Window::CloseSequence() {
    engine::Ref<Window> self = this;
    while (self && self->closeStarted_ && self->gameObject()->activeSelf()) co_await engine::NextFrame{};
    // Gone, shown again before it had left, or closed by a later sequence.
    if (!self || !closeStarted_ || _isClosed) co_return;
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
    animating_ = Animating::None;
    std::function<void()> continuation = std::exchange(_animationCompleteCallback, nullptr);
    if (continuation) continuation();
}

void Window::OnAnimationEvent(std::string_view function) {
    if (function == AnimationCompleteEvent) AnimationComplete();
}

}  // namespace game
