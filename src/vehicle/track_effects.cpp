#include "vehicle/track_effects.h"

#include "engine/render/particle_system.h"
#include "services/sound.h"

namespace game {

engine::GameObject* PlaceEffect(const engine::GameObject& effect, const engine::Vector3& position,
                                const engine::Quaternion& rotation, engine::Transform* parent) {
    engine::GameObject* instance = engine::GameObject::Instantiate(effect, position, rotation, parent);
    instance->SetActive(true);
    for (auto* particles : instance->GetComponentsInChildren<engine::ParticleSystem>()) particles->Play();
    return instance;
}

void PlayTrackSound(const std::string& name) {
    if (Sound::Bank()) Sound::Play(name);
}

}  // namespace game
