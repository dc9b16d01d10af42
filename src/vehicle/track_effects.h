#pragma once
// What the track's hazards share when something happens to them: a one-shot effect
// placed in the level with its particles started, and a cue of the sound bank (silent
// where there is no bank, as for a bare track in a test).

#include <string>

#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace game {

engine::GameObject* PlaceEffect(const engine::GameObject& effect, const engine::Vector3& position,
                                const engine::Quaternion& rotation, engine::Transform* parent = nullptr);
// Shows an effect that lives on its owner (a muzzle flash, a smoke trail) and starts its
// particles.
void ShowEffect(engine::GameObject& effect);
void PlayTrackSound(const std::string& name);

}  // namespace game
