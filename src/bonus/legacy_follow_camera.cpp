/*
 * Snaps to the target plus `offset` in Start, so the stage does not open with a glide, then eases
 * after it in LateUpdate, once the frame's Update calls are done.
 */
#include "bonus/legacy_follow_camera.h"

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "util/game_object_extensions.h"

namespace game {

void LegacyFollowCamera::Start() {
    if (!target) target = FindLevelPlayer(transform());
    if (target) transform().SetPosition(target->transform().position() + offset);
}

void LegacyFollowCamera::LateUpdate() {
    if (pause || !target) return;
    // The exponential makes the easing independent of frame rate: with `smooth` 6, a frame of 1/60
    // s closes about 9.5% of the gap, and one of 1/30 s about 18%, the same as two short ones.
    const float share = 1 - std::exp(-smooth * engine::Time::deltaTime());
    const engine::Vector3 at = transform().position();
    transform().SetPosition(at + (target->transform().position() + offset - at) * share);
}

void LegacyFollowCamera::RegisterFields() {
    engine::ComponentRegistry::Register<LegacyFollowCamera>("LegacyFollowCamera")
        .Field("target", &LegacyFollowCamera::target)
        .Field("offset", &LegacyFollowCamera::offset)
        .Field("smooth", &LegacyFollowCamera::smooth)
        .Field("pause", &LegacyFollowCamera::pause);
}

}  // namespace game
