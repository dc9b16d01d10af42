/*
 * Gathers the registration of the window framework's components in one call. Each class describes
 * its own name and fields in its RegisterFields; this function only calls them in turn, so a new
 * framework component needs its own line here.
 */
#include "ui/ui_window_components.h"

#include "ui/anchor_to_target.h"
#include "ui/background_controller.h"
#include "ui/click_handler_mediator.h"
#include "ui/custom_slider.h"
#include "ui/localized_text.h"
#include "ui/screen_indicator_waypoint.h"
#include "ui/screen_indicator_window.h"
#include "ui/screenbound_indicator_window.h"
#include "ui/slider_control.h"
#include "ui/slider_control_window.h"
#include "ui/slider_handle.h"
#include "ui/slider_item.h"
#include "ui/ui_demo_windows.h"
#include "ui/ui_effects.h"
#include "ui/window_animation_settings.h"
#include "ui/windows_controller.h"

namespace game {

void RegisterUiWindowComponents() {
    ScreenIndicatorWaypoint::RegisterFields();
    ScreenIndicatorWindow::RegisterFields();
    ScreenboundIndicatorWindow::RegisterFields();
    AnchorToTarget::RegisterFields();
    UiEffectPulse::RegisterFields();
    UiEffectRotate::RegisterFields();
    RotationAnimation::RegisterFields();
    // Also registers the AnimationType names, which the openAnimation and closeAnimation fields
    // use.
    WindowAnimationSettings::RegisterFields();
    ClickHandlerMediator::RegisterFields();
    LocalizedText::RegisterFields();
    BackgroundController::RegisterFields();
    WindowsController::RegisterFields();
    // The demo windows register through Window::RegisterWindow, which adds the _defaultButton
    // field that every window has.
    UiDemoWindow::RegisterFields();
    UiDemoPopupWindow::RegisterFields();
    SliderHandle::RegisterFields();
    CustomSlider::RegisterFields();
    SliderItem::RegisterFields();
    SliderControl::RegisterFields();
    SliderControlWindow::RegisterFields();
}

}  // namespace game
