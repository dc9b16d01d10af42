#pragma once
// The base of every screen, pop-up and overlay: the root component of a window template
// under assets/Resources/UI/Windows. The WindowsController (ui/windows_controller.h)
// creates one live instance per window class, calls Init once, and keeps the visible
// ones stacked by ZOrder.
//
// A window class derives from ParameterlessWindow (Show()) or ParameterWindow<A...>
// (Show(a...), delivered to the window through its OnShowWith(a...)), overrides the
// properties below as it needs, and is registered for templates under its class name.
//
// Each window template names its default button, `_defaultButton` on the window's
// component: the button a gamepad's A (or the Enter key) presses while the window is the
// topmost one that has a usable default; null says on purpose that it has none.
//
// Show, Hide and Close: with an Animator on the window's object (and then a
// WindowAnimationSettings beside it) the window sets the animator's integer "Animation"
// to the side to slide from or to, fires "OpenTrigger" or "CloseTrigger" and raises its
// events only when the clip's animation event "AnimationComplete" arrives; without one
// the events are raised at once. A hide during the open clip first lets the window count
// as shown; a show during the close clip ends the hide at once, calls off a close under
// way, and opens again. The pointer passes through a leaving window. Close hides the
// window, then raises OnClose and OnAfterClose and destroys its object; the next request
// for the class makes a fresh one. The shipped windows share the controller
// UI/Animations/Window: a short slide from their side with a fade.

#include <functional>
#include <ostream>
#include <string>
#include <string_view>
#include <typeinfo>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/animator.h"
#include "engine/ui/button.h"
#include "ui/window_animation_settings.h"

namespace game {

class WindowsController;

class Window : public engine::Component, public engine::IAnimationEventReceiver {
public:
    // The animator parameters a window's controller asset must declare.
    static constexpr std::string_view OpenTrigger = "OpenTrigger";
    static constexpr std::string_view CloseTrigger = "CloseTrigger";
    static constexpr std::string_view AnimationInteger = "Animation";
    // The animation event at the end of the open and close clips.
    static constexpr std::string_view AnimationCompleteEvent = "AnimationComplete";

    Window() = default;
    // A copy (an instance made from a template) keeps the authored state and starts with
    // no listeners and no run-time state.
    Window(const Window& other) : engine::Component(other), _defaultButton(other._defaultButton) {}

    // Registers a window class for templates with the fields every window has.
    template <class T>
    static engine::ComponentRegistration<T> RegisterWindow(std::string name) {
        auto registration = engine::ComponentRegistry::Register<T>(std::move(name));
        registration.Field("_defaultButton", &Window::_defaultButton);
        return registration;
    }

    // Raised with the window once it is visible (after its open animation).
    engine::Event<Window*> OnShow;
    // Raised once it is invisible (after its close animation).
    engine::Event<Window*> OnHide;
    // Raised when a closing window has finished hiding, before it is destroyed.
    engine::Event<Window*> OnClose;
    // Raised right after OnClose, before the object is destroyed.
    engine::Event<Window*> OnAfterClose;

    // Finds the animator; GameException "Window with Animator must have
    // WindowAnimationSettings component." when it has no settings beside it. Then OnInit.
    void Init();
    void Hide();
    void Close();
    // Whether the window's object exists and is active in the hierarchy.
    bool IsVisible() const;
    // Whether the window blocks pointer input (through a canvas group on its object).
    void SetMouseInteraction(bool state);
    // Waits delay seconds of game time, then closes the window; the caller starts it.
    engine::Routine CloseWithDelay(float delay);
    // Runs what waits for the open or close animation, once.
    void AnimationComplete();

    virtual bool NeedShowBackground() const { return false; }
    // Lower is drawn above higher.
    virtual int ZOrder() const { return 0; }
    virtual bool CanBeClosedByBackground() const { return false; }
    // The sounds of opening and closing, played by Show and Hide for the windows that
    // ask for them (PlaysWindowSounds) through the player the service root hands in.
    virtual std::string WindowOpenSfx() const { return "window_open"; }
    virtual std::string WindowCloseSfx() const { return "window_close"; }
    virtual bool PlaysWindowSounds() const { return false; }
    static void SetSoundPlayer(std::function<void(const std::string&)> play) { soundPlayer_ = std::move(play); }

    void OnAnimationEvent(std::string_view function) override;

    // The template's default button; null when it names none.
    engine::Button* DefaultButton() const { return _defaultButton.Get(); }

    // "<object name> (<class>)", the form the window log lines use.
    friend std::ostream& operator<<(std::ostream& out, const Window& window);

protected:
    // The base show, which ParameterlessWindow and ParameterWindow expose.
    void Show();

    virtual void OnInit() {}
    virtual void OnShowed() {}
    virtual void OnHided() {}

private:
    friend class WindowsController;

    // What the animator is playing that the window still waits for.
    enum class Animating { None, Opening, Closing };

    void RaiseShown();
    void FinishHiding();
    // Starts the open or close clip towards or from a side.
    void Animate(AnimationType side, std::string_view trigger, Animating what);
    engine::Routine CloseSequence();

    void PlayWindowSound(const std::string& name) const;

    static inline std::function<void(const std::string&)> soundPlayer_;
    engine::Ref<engine::Button> _defaultButton;
    engine::Ref<WindowsController> controller_;  // runs the close sequence
    engine::Ref<engine::Animator> _animator;
    engine::Ref<WindowAnimationSettings> _animationSettings;
    std::function<void()> _animationCompleteCallback;
    Animating animating_ = Animating::None;
    bool _isClosed = false;
    bool closeStarted_ = false;  // a second Close while the first still runs does nothing
};

// The class name a window is known by: its template registration name (else the C++ name).
std::string WindowClassName(const std::type_info& type);

}  // namespace game
