/*
 * Moves the pivot straight to its target without smoothing, so an extra call to Follow within a
 * frame does no harm.
 */
#include "boss/helicopter_pivot.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {

void HelicopterPivot::Follow() {
    if (!_target) return;
    const engine::Vector3 player = _target->transform().position();
    // The limits apply after the hover height is added: with limits 0 and 30, a player at 25 and a
    // hover of 10 give 30, not 35. std::clamp needs _minHeight to be no greater than _maxHeight.
    const float y = followTargetY_ ? std::clamp(player.y + _hoverHeight, _minHeight, _maxHeight) : transform().position().y;
    transform().SetPosition({player.x, y, player.z});
}

void HelicopterPivot::RegisterFields() {
    engine::ComponentRegistry::Register<HelicopterPivot>("HelicopterPivot")
        .Field("_target", &HelicopterPivot::_target)
        .Field("_minHeight", &HelicopterPivot::_minHeight)
        .Field("_hoverHeight", &HelicopterPivot::_hoverHeight)
        .Field("_maxHeight", &HelicopterPivot::_maxHeight)
        .Property("FollowTargetY", &HelicopterPivot::FollowTargetY, &HelicopterPivot::SetFollowTargetY);
}

}  // namespace game
