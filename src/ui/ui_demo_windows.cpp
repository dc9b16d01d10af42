/*
 * Registers the two demo windows for templates and fills the drop-down of the first when it is
 * initialised.
 */
#include "ui/ui_demo_windows.h"

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/ui/dropdown.h"

namespace game {

void UiDemoWindow::OnInit() {
    // A template without a drop-down still initialises.
    if (auto* dropdown = gameObject()->GetComponentInChildren<engine::Dropdown>(true)) {
        dropdown->AddOptions({"Car", "Plane", "Drill"});
    }
}

void UiDemoWindow::RegisterFields() { RegisterWindow<UiDemoWindow>("UiDemoWindow"); }

void UiDemoPopupWindow::RegisterFields() {
    RegisterWindow<UiDemoPopupWindow>("UiDemoPopupWindow");
}

}  // namespace game
