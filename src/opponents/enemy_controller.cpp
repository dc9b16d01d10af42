/*
 * Drives a traffic car, with decisions made in Update and movement in FixedUpdate. NoticePlayer
 * reacts once to the player coming near and sets changeRoad and objects; FixedUpdate reads them to
 * swerve and to grow the barrier. DropBombs works through the target list on its own, with
 * bombNumber as its place in it.
 */
#include "opponents/enemy_controller.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"
#include "opponents/helicopter_bombs.h"
#include "util/game_object_extensions.h"

namespace game {
namespace {

// How near in z the car must be to the player for the lane change to count as done.
constexpr float kLaneReached = 0.1f;

}  // namespace

void EnemyController::Start() { player = FindLevelPlayer(transform()); }

void EnemyController::Update() {
    NoticePlayer();
    DropBombs();
}

void EnemyController::NoticePlayer() {
    if (!player || glm::length(player->transform().position() - transform().position()) >= distance) return;
    if (change) {
        changeRoad = true;
        engine::Tweens::Rotate(transform(), engine::Vector3{0, 120, 0}, 1);
    }
    // Makes the notice happen once: a length is never below 0, so the test above returns from now
    // on.
    distance = 0;
    engine::LogDebug("change");
    objects = true;
}

void EnemyController::DropBombs() {
    // bombNumber is the index of the next target, and at most one bomb falls per frame.
    if (bombNumber >= static_cast<int>(_drillBombsTargets.size())) return;
    const engine::Ref<engine::GameObject>& target = _drillBombsTargets[static_cast<size_t>(bombNumber)];
    // Only the next target is tested, so the list must run in order of rising x. A target counts
    // as passed once the car's x reaches its x.
    if (!target || target->transform().position().x > transform().position().x) return;
    if (_bomb) {
        engine::GameObject* made = engine::GameObject::Instantiate(*_bomb, transform().position(), engine::kIdentityRotation,
                                                                   transform().parent());
        made->SetActive(true);
        if (auto* bomb = made->GetComponent<HelicopterBombs>()) {
            // A drill bomb does not go off on the ground, so it can come to rest at the target's
            // height.
            bomb->SetType(HelicopterBombs::BombTipe::DRILL);
            bomb->SetTargetPoint(target->transform().position());
        }
    }
    // The target is used up even when no _bomb is set.
    ++bombNumber;
}

void EnemyController::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // Comes before the ride test, so a parked car also changes lanes.
    if (changeRoad) ChangeLaneStep(step);
    if (!ride) return;
    if (_closeSky && objects) {
        engine::Transform& barrier = _closeSky->transform();
        engine::Vector3 scale = barrier.localScale();
        // Growth stops at the first step that reaches targetScale, so the scale may end up to one
        // step above it. With the defaults, growing from 1 to 6 takes about a second.
        if (scale.y < targetScale) {
            scale.y += animationsSpeed * step;
            barrier.SetLocalScale(scale);
        }
    }
    // The car is being turned during a lane change, so its forward axis would lead it astray; it
    // keeps to world x instead.
    const engine::Vector3 direction = changeRoad ? engine::Vector3{1, 0, 0} : transform().forward();
    const engine::Vector3 position = transform().position();
    // The goal lies speed units ahead and only sets the direction; the step is the limit, such as
    // 10 * 0.02 = 0.2 units.
    transform().SetPosition(engine::MoveTowards(position, position + direction * speed, speed * step));
}

void EnemyController::ChangeLaneStep(float step) {
    if (particle) particle->SetActive(true);
    if (!player) return;
    const engine::Vector3 position = transform().position();
    const float playerZ = player->transform().position().z;
    // The player's z is read anew each step, so the car follows a player who is changing lanes
    // too. Only z moves here; FixedUpdate adds the movement along x.
    transform().SetPosition(engine::MoveTowards(position, {position.x, position.y, playerZ}, changeSpeed * step));
    if (std::abs(transform().position().z - playerZ) >= kLaneReached || !changeRoad) return;
    if (particle) particle->SetActive(false);
    // From the next step the car drives along its forward axis again, which the tween below is
    // turning to its new heading.
    changeRoad = false;
    engine::LogDebug("change2");
    engine::Tweens::Rotate(transform(), engine::Vector3{0, 90, 0}, 0.5f);
}

void EnemyController::RegisterFields() {
    // player, changeRoad and objects are left out because Start and NoticePlayer set them during
    // play.
    engine::ComponentRegistry::Register<EnemyController>("EnemyController")
        .Field("particle", &EnemyController::particle)
        .Field("_closeSky", &EnemyController::_closeSky)
        .Field("_drillBombsTargets", &EnemyController::_drillBombsTargets)
        .Field("_bomb", &EnemyController::_bomb)
        .Field("ride", &EnemyController::ride)
        .Field("animationsSpeed", &EnemyController::animationsSpeed)
        .Field("distance", &EnemyController::distance)
        .Field("changeSpeed", &EnemyController::changeSpeed)
        .Field("change", &EnemyController::change)
        .Field("targetScale", &EnemyController::targetScale)
        .Field("speed", &EnemyController::speed)
        .Field("bombNumber", &EnemyController::bombNumber);
}

}  // namespace game
