/*
 * Registers UI components and enums with the component registry, each under a string name, and
 * lists the fields of those that have settings. RegisterUiWindowComponents is the single entry
 * point: it registers the ease names first, then goes through the components one by one. Several
 * of the classes name it as a friend, which lets it take the addresses of their private members.
 * The fields are authored settings; state made at run time, such as icon pools and fade handles,
 * is left out.
 */
#include "ui/ui_window_components.h"

#include "engine/templates/component_registry.h"
#include "engine/tween/ease.h"
#include "ui/anchor_to_target.h"
#include "ui/background_controller.h"
#include "ui/click_handler_mediator.h"
#include "ui/screen_indicator_waypoint.h"
#include "ui/screenbound_indicator_window.h"
#include "ui/ui_demo_windows.h"
#include "ui/ui_effects.h"
#include "ui/window_animation_settings.h"
#include "ui/windows_controller.h"

namespace game {

namespace {

// The strings are independent of the enumerators: a new Ease needs its own row here to have a
// name, and renaming an enumerator leaves its string as it was.
void RegisterEaseNames() {
    using engine::Ease;
    engine::ComponentRegistry::RegisterEnum<Ease>({
        {"Linear", Ease::Linear},         {"InSine", Ease::InSine},         {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine},   {"InQuad", Ease::InQuad},         {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad},   {"InCubic", Ease::InCubic},       {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InQuart", Ease::InQuart},       {"OutQuart", Ease::OutQuart},
        {"InOutQuart", Ease::InOutQuart}, {"InQuint", Ease::InQuint},       {"OutQuint", Ease::OutQuint},
        {"InOutQuint", Ease::InOutQuint}, {"InExpo", Ease::InExpo},         {"OutExpo", Ease::OutExpo},
        {"InOutExpo", Ease::InOutExpo},   {"InCirc", Ease::InCirc},         {"OutCirc", Ease::OutCirc},
        {"InOutCirc", Ease::InOutCirc},   {"InBack", Ease::InBack},         {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack},   {"InElastic", Ease::InElastic},   {"OutElastic", Ease::OutElastic},
        {"InOutElastic", Ease::InOutElastic}, {"InBounce", Ease::InBounce}, {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce},
    });
}

}  // namespace

void RegisterUiWindowComponents() {
    using engine::ComponentRegistry;
    RegisterEaseNames();
    // _keepWithinScreen is read once, in Awake, so it has to be set before then to choose the
    // registry. _activeCollection is not a field because Awake derives it.
    ComponentRegistry::Register<ScreenIndicatorWaypoint>("ScreenIndicatorWaypoint")
        .Field("_keepWithinScreen", &ScreenIndicatorWaypoint::_keepWithinScreen)
        .Field("_sprite", &ScreenIndicatorWaypoint::_sprite)
        .Field("_text", &ScreenIndicatorWaypoint::_text)
        .Field("_yOffset", &ScreenIndicatorWaypoint::_yOffset)
        .Field("_scale", &ScreenIndicatorWaypoint::_scale);
    // _containerTpl is a private member of BaseScreenIndicatorWindow named through the derived
    // class; the base's friend declaration covers that access. The next window lists it again for
    // its own registration.
    ComponentRegistry::Register<ScreenIndicatorWindow>("ScreenIndicatorWindow")
        .Field("_containerTpl", &ScreenIndicatorWindow::_containerTpl);
    // The class's hand-written copy constructor carries these settings too; one added here but not
    // there would fall back to its default in every copy.
    ComponentRegistry::Register<ScreenboundIndicatorWindow>("ScreenboundIndicatorWindow")
        .Field("_containerTpl", &ScreenboundIndicatorWindow::_containerTpl)
        .Field("_padding", &ScreenboundIndicatorWindow::_padding)
        .Field("_maxIcons", &ScreenboundIndicatorWindow::_maxIcons)
        .Field("_arrowTpl", &ScreenboundIndicatorWindow::_arrowTpl)
        .Field("_arrowDistance", &ScreenboundIndicatorWindow::_arrowDistance);
    ComponentRegistry::Register<AnchorToTarget>("AnchorToTarget")
        .Field("Target", &AnchorToTarget::Target)
        .Field("YOffset", &AnchorToTarget::YOffset);
    // scaleTime covers growing and shrinking together, and scaleDelay comes on top: a time of 1
    // and a delay of 0.5 make a loop of 1.5.
    ComponentRegistry::Register<UiEffectPulse>("UiEffectPulse")
        .Field("scaleSize", &UiEffectPulse::scaleSize)
        .Field("scaleTime", &UiEffectPulse::scaleTime)
        .Field("scaleDelay", &UiEffectPulse::scaleDelay)
        .Field("easing", &UiEffectPulse::easing);
    ComponentRegistry::Register<UiEffectRotate>("UiEffectRotate")
        .Field("loopTime", &UiEffectRotate::loopTime)
        .Field("loopDelay", &UiEffectRotate::loopDelay)
        .Field("easing", &UiEffectRotate::easing);
    ComponentRegistry::Register<RotationAnimation>("RotationAnimation")
        .Field("x", &RotationAnimation::x)
        .Field("y", &RotationAnimation::y)
        .Field("z", &RotationAnimation::z);
    ComponentRegistry::RegisterEnum<AnimationType>({{"Top", AnimationType::Top},
                                                    {"Bottom", AnimationType::Bottom},
                                                    {"Left", AnimationType::Left},
                                                    {"Right", AnimationType::Right}});
    ComponentRegistry::Register<WindowAnimationSettings>("WindowAnimationSettings")
        .Field("openAnimation", &WindowAnimationSettings::openAnimation)
        .Field("closeAnimation", &WindowAnimationSettings::closeAnimation);
    // There is nothing to author: the component's own state is an event whose listeners join at
    // run time.
    ComponentRegistry::Register<ClickHandlerMediator>("ClickHandlerMediator");
    // These are the same settings the copy constructor carries over. The routine handles, progress
    // flags and _currentProgress stay out, since they describe a running fade.
    ComponentRegistry::Register<BackgroundController>("BackgroundController")
        .Field("_backgroundImage", &BackgroundController::_backgroundImage)
        .Field("_maxBackgroundAlpha", &BackgroundController::_maxBackgroundAlpha)
        .Field("_showCurve", &BackgroundController::_showCurve)
        .Field("_hideCurve", &BackgroundController::_hideCurve)
        .Field("_showTime", &BackgroundController::_showTime)
        .Field("_hideTime", &BackgroundController::_hideTime);
    ComponentRegistry::Register<WindowsController>("WindowsController")
        .Field("_canvas", &WindowsController::_canvas)
        .Field("_windowContainer", &WindowsController::_windowContainer)
        .Field("_background", &WindowsController::_background)
        .Field("_backgroundController", &WindowsController::_backgroundController)
        .Field("_backgroundClicker", &WindowsController::_backgroundClicker);
    // The demo windows have no fields: UiDemoWindow fills its drop-down in OnInit, and
    // UiDemoPopupWindow sets its behaviour through overrides.
    ComponentRegistry::Register<UiDemoWindow>("UiDemoWindow");
    ComponentRegistry::Register<UiDemoPopupWindow>("UiDemoPopupWindow");
}

}  // namespace game
