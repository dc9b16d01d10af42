#include "ui/ui_window_components.h"

#include "engine/templates/component_registry.h"
#include "ui/background_controller.h"
#include "ui/click_handler_mediator.h"
#include "ui/ui_demo_windows.h"
#include "ui/window_animation_settings.h"
#include "ui/windows_controller.h"

namespace game {

void RegisterUiWindowComponents() {
    using engine::ComponentRegistry;
    ComponentRegistry::RegisterEnum<AnimationType>({{"Top", AnimationType::Top},
                                                    {"Bottom", AnimationType::Bottom},
                                                    {"Left", AnimationType::Left},
                                                    {"Right", AnimationType::Right}});
    ComponentRegistry::Register<WindowAnimationSettings>("WindowAnimationSettings")
        .Field("openAnimation", &WindowAnimationSettings::openAnimation)
        .Field("closeAnimation", &WindowAnimationSettings::closeAnimation);
    ComponentRegistry::Register<ClickHandlerMediator>("ClickHandlerMediator");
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
    ComponentRegistry::Register<UiDemoWindow>("UiDemoWindow");
    ComponentRegistry::Register<UiDemoPopupWindow>("UiDemoPopupWindow");
}

}  // namespace game
