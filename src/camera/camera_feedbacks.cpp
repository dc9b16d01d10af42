/*
 * Reads its own position at the moment Shake is called and plays the effect there, or does nothing
 * when _shake is unset.
 */
#include "camera/camera_feedbacks.h"

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"

namespace game {

void CameraFeedbacks::Shake() {
    if (_shake) _shake->Play(transform().position());
}

void CameraFeedbacks::RemapReferences(const engine::CloneMap& map) { map.Remap(_shake); }

}  // namespace game
