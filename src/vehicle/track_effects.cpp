/*
 * Starts effects: PlaceEffect copies one and passes the copy to ShowEffect, which activates the
 * object before playing the particle systems under it, so a template may stay inactive. Nothing
 * here removes the copy; the caller receives it.
 */
#include "vehicle/track_effects.h"

#include "engine/render/particle_system.h"
#include "services/sound.h"

namespace game {

engine::GameObject* PlaceEffect(const engine::GameObject& effect, const engine::Vector3& position,
                                const engine::Quaternion& rotation, engine::Transform* parent) {
    engine::GameObject* instance = engine::GameObject::Instantiate(effect, position, rotation, parent);
    ShowEffect(*instance);
    return instance;
}

void ShowEffect(engine::GameObject& effect) {
    effect.SetActive(true);
    for (auto* particles : effect.GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
}

void PlayTrackSound(const std::string& name) {
    if (Sound::Bank()) Sound::Play(name);
}

}  // namespace game
