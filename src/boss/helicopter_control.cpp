/*
 * Flies a bomber in two stages and drops its bombs in the second. FixedUpdate heads for
 * `targePoint`; on arrival, or with no such point, it sets `pointActive` and from then on flies
 * straight ahead. Update waits for that flag, then drops a bomb each time `counterBomb` has run
 * down, until `bombs` reaches 0.
 */
#include "boss/helicopter_control.h"

#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"

namespace game {
namespace {

// Nearer than this, the bomber has reached its target point.
constexpr float kArrived = 0.1f;

}  // namespace

void HelicopterControl::FixedUpdate() {
    const float step = speed * engine::Time::deltaTime();
    engine::Transform& self = transform();
    if (!pointActive && targePoint && glm::distance(self.position(), targePoint->transform().position()) > kArrived) {
        self.SetPosition(engine::MoveTowards(self.position(), targePoint->transform().position(), step));
        return;
    }
    // Never cleared here, so the bomber does not turn back once it has flown past the point.
    pointActive = true;
    self.Translate(self.forward() * step);
}

void HelicopterControl::Update() {
    if (!pointActive || !spawnBomb || bombs == 0) return;
    // Starting at 0, the first bomb falls at once; the frame that uses up the wait still returns,
    // so the drop comes one frame later.
    if (counterBomb > 0) {
        counterBomb -= engine::Time::deltaTime();
        return;
    }
    if (bomb) {
        HelicopterBombs* dropped = engine::GameObject::Instantiate(*bomb, transform().parent());
        dropped->transform().SetPosition(transform().position());
        dropped->transform().SetRotation(engine::kIdentityRotation);
        dropped->gameObject()->SetActive(true);
        dropped->SetType(HelicopterBombs::BombTipe::GROUND);
    }
    counterBomb = bombCounter;
    --bombs;
}

void HelicopterControl::RegisterFields() {
    engine::ComponentRegistry::Register<HelicopterControl>("HelicopterControl")
        .Field("spawnBomb", &HelicopterControl::spawnBomb)
        .Field("bombCounter", &HelicopterControl::bombCounter)
        .Field("bomb", &HelicopterControl::bomb)
        .Field("speed", &HelicopterControl::speed)
        .Field("counterBomb", &HelicopterControl::counterBomb)
        .Field("bombs", &HelicopterControl::bombs)
        .Field("targePoint", &HelicopterControl::targePoint)
        .Field("pointActive", &HelicopterControl::pointActive);
}

}  // namespace game
