/*
 * Keeps a pool of icon copies and lays one over each waypoint of the window's registry. LateUpdate
 * first grows the pool to the registry's size, then UpdateWaypoints pairs icon i with waypoint i
 * and hides the icons left over. The two registries are static, so all windows share them, and a
 * derived window picks its own through Targets.
 */
#include "ui/screen_indicator_window.h"

#include "engine/templates/component_registry.h"
#include "ui/canvas_extensions.h"

namespace game {

std::vector<IScreenIndicatorWaypoint*> BaseScreenIndicatorWindow::ActiveWaypoints;
std::vector<IScreenIndicatorWaypoint*> BaseScreenIndicatorWindow::ActiveScreenboundWaypoints;

void BaseScreenIndicatorWindow::Start() { _containerTpl->gameObject()->SetActive(false); }

void BaseScreenIndicatorWindow::LateUpdate() {
    const size_t wanted = Targets().size();
    while (Containers.size() < wanted) {
        engine::GameObject* copy = engine::GameObject::Instantiate(*_containerTpl->gameObject(), &transform());
        ScreenWaypoint container{copy->GetComponent<engine::RectTransform>(),
                                 copy->GetComponentInChildren<engine::Image>(true),
                                 copy->GetComponentInChildren<engine::Text>(true), copy};
        Containers.push_back(container);
        // Runs once per new icon and before UpdateWaypoints sees it, so a derived window can keep
        // a list of its own in step with Containers.
        OnAddContainer(Containers.back());
    }
    UpdateWaypoints();
    // Set after UpdateWaypoints, so an override of it still reads the previous frame's count.
    LastCount = static_cast<int>(Containers.size());
}

engine::Vector3 BaseScreenIndicatorWindow::PointOf(const IScreenIndicatorWaypoint& target) {
    return target.GetCurrentPosition() + engine::Vector3{0, target.YOffset(), 0};
}

engine::Vector3 BaseScreenIndicatorWindow::CanvasPositionOf(const IScreenIndicatorWaypoint& target) {
    return WorldToCanvasPosition(WindowsCanvas(), PointOf(target));
}

void BaseScreenIndicatorWindow::UpdateWaypoints() {
    const std::vector<IScreenIndicatorWaypoint*>& targets = Targets();
    // Containers are never removed, so they are at least as many as at the last frame.
    for (size_t i = 0; i < Containers.size(); ++i) UpdateContainer(Containers[i], i < targets.size() ? targets[i] : nullptr);
}

void BaseScreenIndicatorWindow::UpdateContainer(ScreenWaypoint& container,
                                                const IScreenIndicatorWaypoint* target) const {
    // With 5 containers and 3 targets, containers 3 and 4 arrive here with null and are hidden
    // until the registry grows again.
    if (!target) {
        container.Instance->SetActive(false);
        return;
    }
    container.Instance->SetActive(true);
    if (container.Image) container.Image->SetSprite(target->Sprite());
    if (container.Text) container.Text->SetText(target->Text());
    container.Transform->SetAnchoredPosition3D(CanvasPositionOf(*target));
    const float scale = target->Scale();
    container.Transform->transform().SetLocalScale({scale, scale, scale});
}

void ScreenIndicatorWindow::RegisterFields() {
    auto window = RegisterWindow<ScreenIndicatorWindow>("ScreenIndicatorWindow");
    RegisterSharedFields(window);
}

}  // namespace game
