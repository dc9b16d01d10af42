/*
 * Lets a vehicle set off the mine once, damaging it before the effect, the sound and the
 * destruction. While it exists, the mine is also entered in a LiveList shared by its type.
 */
#include "vehicle/mine.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/templates/component_registry.h"
#include "util/live_list.h"
#include "vehicle/health_component.h"
#include "vehicle/track_effects.h"

namespace game {

// Add and Remove have to stay paired, or the list would still name a destroyed mine.
void Mine::Awake() { LiveList<Mine>::Add(*this); }
void Mine::OnDestroy() { LiveList<Mine>::Remove(*this); }

void Mine::OnTriggerEnter(engine::Collider& other) {
    if (!engine::LayerMask::GetMask("Car", "NotCar").Contains(other.gameObject()->layer())) return;
    if (gameObject()->destroyPending()) return;  // the hull and the sensing volume both touch it
    auto* health = other.gameObject()->GetComponentInParent<HealthComponent>();
    // Anything on the vehicle layers is expected to have health. If it has none, this throws
    // before the effect and Destroy, so the mine stays.
    if (!health) throw engine::NullReferenceException("Mine: " + other.gameObject()->name() + " has no HealthComponent.");
    health->ApplyDamage(_damage);
    if (_boomVfx) PlaceEffect(*_boomVfx, transform().position(), engine::EulerDegrees(_boomRotation), transform().parent());
    PlayTrackSound("explosion");
    engine::GameObject::Destroy(gameObject());
}

void Mine::RegisterFields() {
    engine::ComponentRegistry::Register<Mine>("Mine")
        .Field("_boomVfx", &Mine::_boomVfx)
        .Field("_damage", &Mine::_damage)
        .Field("_boomRotation", &Mine::_boomRotation);
}

}  // namespace game
