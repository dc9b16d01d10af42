/*
 * Keeps each enabled waypoint listed in one of two collections shared through
 * BaseScreenIndicatorWindow. Awake picks the collection and must run before OnEnable and
 * OnDisable, which use the pointer unchecked.
 */
#include "ui/screen_indicator_waypoint.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "ui/screen_indicator_window.h"

namespace game {

engine::Vector3 ScreenIndicatorWaypoint::GetCurrentPosition() const { return transform().position(); }

void ScreenIndicatorWaypoint::Awake() {
    // Chosen once: changing _keepWithinScreen later does not move the waypoint, so OnDisable
    // removes it from the same collection OnEnable added it to.
    _activeCollection = _keepWithinScreen ? &BaseScreenIndicatorWindow::ActiveScreenboundWaypoints
                                          : &BaseScreenIndicatorWindow::ActiveWaypoints;
}

void ScreenIndicatorWaypoint::OnEnable() {
    IScreenIndicatorWaypoint* self = this;
    // Keeps a waypoint from being listed twice.
    if (std::find(_activeCollection->begin(), _activeCollection->end(), self) == _activeCollection->end()) {
        _activeCollection->push_back(self);
    }
}

void ScreenIndicatorWaypoint::OnDisable() {
    IScreenIndicatorWaypoint* self = this;
    // Does nothing when the waypoint is not listed.
    std::erase(*_activeCollection, self);
}

void ScreenIndicatorWaypoint::RegisterFields() {
    engine::ComponentRegistry::Register<ScreenIndicatorWaypoint>("ScreenIndicatorWaypoint")
        .Field("_keepWithinScreen", &ScreenIndicatorWaypoint::_keepWithinScreen)
        .Field("_sprite", &ScreenIndicatorWaypoint::_sprite)
        .Field("_text", &ScreenIndicatorWaypoint::_text)
        .Field("_yOffset", &ScreenIndicatorWaypoint::_yOffset)
        .Field("_scale", &ScreenIndicatorWaypoint::_scale);
}

}  // namespace game
