#pragma once
// Windows that draw an icon over scene objects (ScreenIndicatorWaypoint). The base draws
// one icon per registered free waypoint, at the waypoint's canvas position, scaled by its
// Scale; ScreenboundIndicatorWindow (screenbound_indicator_window.h) draws the screen-bound
// ones. Icons are copies of _containerTpl made as more are needed; they are only ever
// hidden, never destroyed.

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "ui/parameterless_window.h"
#include "ui/screen_indicator_waypoint.h"

namespace engine {
template <class T>
class ComponentRegistration;
}  // namespace engine

namespace game {

// One icon: its rectangle, the first image and text in it, and its object.
struct ScreenWaypoint {
    engine::RectTransform* Transform = nullptr;
    engine::Image* Image = nullptr;
    engine::Text* Text = nullptr;
    engine::GameObject* Instance = nullptr;
};

// What templates set on a BaseScreenIndicatorWindow. Its copy constructor copies all of
// it at once and none of the running state.
struct BaseScreenIndicatorWindowFields {
protected:
    engine::Ref<engine::RectTransform> _containerTpl;
};

class BaseScreenIndicatorWindow : public ParameterlessWindow, public BaseScreenIndicatorWindowFields {
public:
    // The registries the waypoints join while enabled.
    static std::vector<IScreenIndicatorWaypoint*> ActiveWaypoints;
    static std::vector<IScreenIndicatorWaypoint*> ActiveScreenboundWaypoints;

    BaseScreenIndicatorWindow() = default;
    // A copy keeps the icon template and none of the icons made.
    BaseScreenIndicatorWindow(const BaseScreenIndicatorWindow& other)
        : ParameterlessWindow(other), BaseScreenIndicatorWindowFields(other) {}

    // The icons made so far (only ever hidden, never removed), and how many there were at
    // the end of the previous frame.
    std::vector<ScreenWaypoint> Containers;
    int LastCount = 0;

    // The fields every indicator window has in templates.
    template <class T>
    static engine::ComponentRegistration<T>& RegisterSharedFields(engine::ComponentRegistration<T>& registration) {
        return registration.Field("_containerTpl", &BaseScreenIndicatorWindow::_containerTpl);
    }

protected:
    void Start() override;
    void LateUpdate() override;

    // The registry this window draws.
    virtual const std::vector<IScreenIndicatorWaypoint*>& Targets() const { return ActiveWaypoints; }
    virtual void UpdateWaypoints();
    virtual void OnAddContainer(ScreenWaypoint& /*container*/) {}

    // The windows' canvas position of the point YOffset above the target.
    static engine::Vector3 CanvasPositionOf(const IScreenIndicatorWaypoint& target);
    static engine::Vector3 PointOf(const IScreenIndicatorWaypoint& target);

private:
    void UpdateContainer(ScreenWaypoint& container, const IScreenIndicatorWaypoint* target) const;
};

// Draws every free waypoint.
class ScreenIndicatorWindow : public BaseScreenIndicatorWindow {
public:
    static void RegisterFields();
};

}  // namespace game
