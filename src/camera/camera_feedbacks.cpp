/*
 * Plays the shake at this object's own position, or does nothing when none is set; the remapping
 * lets a cloned rig use its own player.
 */
#include "camera/camera_feedbacks.h"

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace game {

void CameraFeedbacks::Shake() {
    if (_shake) _shake->Play(transform().position());
}

void CameraFeedbacks::RemapReferences(const engine::CloneMap& map) { map.Remap(_shake); }

void CameraFeedbacks::RegisterFields() {
    engine::ComponentRegistry::Register<CameraFeedbacks>("CameraFeedbacks").Field("_shake", &CameraFeedbacks::_shake);
}

}  // namespace game
