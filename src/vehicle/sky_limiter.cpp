/*
 * Looks up the player once on waking. When a collider on either vehicle layer enters, its parent
 * is tweened to zero rotation and the player's climb limit is set. Nothing here lifts the limit:
 * PlayerControl::FixedUpdate does so once the wanted pitch is level or below.
 */
#include "vehicle/sky_limiter.h"

#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"
#include "util/game_object_extensions.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

constexpr float kLevelOutSeconds = 0.1f;

}  // namespace

void SkyLimiter::Awake() {
    if (engine::GameObject* player = FindLevelPlayer(transform())) _control = player->GetComponent<PlayerControl>();
}

void SkyLimiter::OnTriggerEnter(engine::Collider& other) {
    const int layer = other.gameObject()->layer();
    if (!engine::LayerMask::GetMask("Car", "NotCar").Contains(layer)) return;
    // The collider is expected on a child object, and the parent is what turns. Without a parent
    // the throw comes before the limit is set.
    engine::Transform* vehicle = other.transform().parent();
    if (!vehicle) throw engine::NullReferenceException("SkyLimiter: the collider " + other.gameObject()->name() +
                                                       " has no parent to level out.");
    engine::Tweens::Rotate(*vehicle, engine::Vector3{0, 0, 0}, kLevelOutSeconds);
    _control->_skyLimit = true;
}

void SkyLimiter::RegisterFields() {
    engine::ComponentRegistry::Register<SkyLimiter>("SkyLimiter");
}

}  // namespace game
