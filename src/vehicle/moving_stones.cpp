/*
 * Start picks a random size and fixes the goal point once, FixedUpdate walks the stone towards
 * that point, and Update counts down its life on its own. The countdown does not wait for the
 * climb, so a stone with too short a life is destroyed on the way up.
 */
#include "vehicle/moving_stones.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics.h"
#include "engine/templates/component_registry.h"

namespace game {
namespace {

constexpr float kRisenWithin = 0.1f;

}  // namespace

void MovingStones::Start() {
    // The factor lies between 30 and 60 and multiplies the scale the object already has.
    const float size = engine::Random::Range(1.0f, 2.0f) * BASE_SCALE;
    transform().SetLocalScale(transform().localScale() * size);
    targetPos = transform().position() + transform().up() * RISE;
}

void MovingStones::FixedUpdate() {
    if (risen_) return;
    engine::Transform& self = transform();
    // At the default speed of 5 the climb takes about 0.4 seconds of the default 1 second of life.
    if (glm::length(targetPos - self.position()) > kRisenWithin) {
        self.SetPosition(engine::MoveTowards(self.position(), targetPos, speed * engine::Time::fixedDeltaTime()));
        return;
    }
    risen_ = true;
    engine::Physics::MarkStatic(*gameObject());
}

void MovingStones::Update() {
    if (lifeOfTime <= 0) {
        engine::GameObject::Destroy(gameObject());
        return;
    }
    lifeOfTime -= engine::Time::deltaTime();
}

void MovingStones::RegisterFields() {
    engine::ComponentRegistry::Register<MovingStones>("MovingStones")
        .Field("speed", &MovingStones::speed)
        .Field("lifeOfTime", &MovingStones::lifeOfTime)
        .Field("targetPos", &MovingStones::targetPos);
}

}  // namespace game
