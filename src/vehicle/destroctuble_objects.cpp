/*
 * Swaps an object for its broken version when the player or the police touches it. OnTriggerEnter
 * latches the break, places the effect, works out the push direction and hands it to Explode,
 * which spawns the pieces and throws them. The sound and OnBroken follow, and the object itself is
 * destroyed last, because the earlier steps still read its transform and parent.
 */
#include "vehicle/destroctuble_objects.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/component_registry.h"
#include "opponents/police.h"
#include "vehicle/player_control.h"
#include "vehicle/track_effects.h"

namespace game {

void DestroctubleObjects::OnTriggerEnter(engine::Collider& other) {
    const engine::GameObject& toucher = *other.gameObject();
    if (broken_ || (!toucher.GetComponentInParent<PlayerControl>() && !toucher.GetComponentInParent<Police>())) return;
    broken_ = true;  // the hull and the sensing volume both touch it in one step
    if (_effect) PlaceEffect(*_effect, transform().position(), engine::kIdentityRotation, transform().parent());
    const engine::Vector3 away = transform().position() - other.transform().position();
    // Two coinciding positions give a zero vector, which cannot be normalized, so the push then
    // goes along +x.
    Explode(glm::length(away) > 0 ? glm::normalize(away) : engine::Vector3{1, 0, 0});
    PlayTrackSound("explosion");
    OnBroken.Raise();
    engine::GameObject::Destroy(gameObject());
}

void DestroctubleObjects::Explode(const engine::Vector3& direction) {
    if (!_destroyedTemplate) return;
    const engine::Transform& piece = _destroyedTemplate->transform();
    engine::Transform& self = transform();
    // The copy goes under this object's parent, not under the object, so it outlives the Destroy
    // that follows.
    engine::GameObject* broken = engine::GameObject::Instantiate(*_destroyedTemplate, self.parent());
    broken->transform().SetPosition(self.position() + piece.localPosition());
    broken->transform().SetRotation(self.rotation() * piece.localRotation());
    // The template's scale was relative to this object; under the new parent both scales are
    // multiplied, so 0.5 on an object scaled by 2 gives 1.
    broken->transform().SetLocalScale(piece.localScale() * self.localScale());
    // A copy of an inactive template starts inactive too.
    broken->SetActive(true);
    const engine::Vector3 centre = broken->transform().position();
    for (auto* body : broken->GetComponentsInChildren<engine::Rigidbody>()) {
        if (body->isKinematic()) continue;
        body->AddExplosionForce(_impulse, centre, _radius, _upwardsModifier, engine::ForceMode::VelocityChange);
        // VelocityChange ignores mass, so light and heavy pieces gain the same speed: 5 units per
        // second at the default _directionalImpulse, on top of the explosion's share.
        body->AddForce(direction * _directionalImpulse, engine::ForceMode::VelocityChange);
    }
}

void DestroctubleObjects::RegisterFields() {
    engine::ComponentRegistry::Register<DestroctubleObjects>("DestroctubleObjects")
        .Field("_effect", &DestroctubleObjects::_effect)
        .Field("_destroyedTemplate", &DestroctubleObjects::_destroyedTemplate)
        .Field("_radius", &DestroctubleObjects::_radius)
        .Field("_impulse", &DestroctubleObjects::_impulse)
        .Field("_directionalImpulse", &DestroctubleObjects::_directionalImpulse)
        .Field("_upwardsModifier", &DestroctubleObjects::_upwardsModifier);
}

}  // namespace game
