/*
 * Runs the boss as a small state machine spread over two updates. Update() watches the gap to the
 * player and counts the firing and resting times, while FixedUpdate() moves the boss and grows the
 * obstacles. They talk through flags: changeRoad asks for the swerve, logicActive lets the stages
 * begin once the lane is reached, and objects asks for the next stage to grow. GrowStage() clears
 * objects and sets counter, which hands control back to Update() for the burst.
 */
#include "bonus/boss_controller.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/templates/component_registry.h"
#include "util/game_object_extensions.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

constexpr float kNearPlayer = 30;
constexpr float kSpeedNear = 20;
constexpr float kSpeedFar = 15;
constexpr float kBossLaneReached = 0.1f;

}  // namespace

void BossController::Start() {
    player = FindLevelPlayer(transform());
    // Stays null for a vehicle without PlayerControl; the boss itself needs only player.
    control_ = player ? player->GetComponent<PlayerControl>() : nullptr;
}

void BossController::Update() {
    if (!player) return;
    const float dt = engine::Time::deltaTime();
    const float gap = glm::length(player->transform().position() - transform().position());
    if (gap < distance) {
        if (change) changeRoad = true;
        // A length is never below 0, so this condition cannot hold again and the swerve is asked
        // for once. With change unset the boss just drives on and its stages never begin.
        distance = 0;
        engine::LogDebug("change");
    }
    if (!logicActive) return;
    speed = gap < kNearPlayer ? kSpeedNear : kSpeedFar;
    // No burst is running, so either the rest is counted down or the next stage is requested. Both
    // counters start at 0, so the first stage is requested on the first frame after the swerve.
    // While it grows, objects is set and the else branch merely lowers waitingCounter further,
    // which GrowStage() later resets.
    if (counter <= 0) {
        if (waitingCounter <= 0 && !objects) {
            objects = true;
        } else {
            waitingCounter -= dt;
        }
        return;
    }
    // The first shot of a burst leaves at once unless some of the last pause is still to run. With
    // the defaults, a 2 s burst with 0.3 s pauses gives about seven shots.
    if (curTimeoiut > 0) {
        curTimeoiut -= dt;
    } else {
        Fire();
        curTimeoiut = timeout;
    }
    counter -= dt;
}

void BossController::Fire() {
    if (!bullet || !gunPoint) return;
    // Placed under the boss's parent rather than the boss, so the shot does not move along with
    // it.
    engine::GameObject* shot = engine::GameObject::Instantiate(*bullet, gunPoint->transform().position(),
                                                               engine::kIdentityRotation, transform().parent());
    shot->SetActive(true);
    if (auto* body = shot->GetComponent<engine::Rigidbody>()) body->SetVelocity(gunPoint->transform().forward() * bulletSpeed);
}

void BossController::FixedUpdate() {
    const float step = engine::Time::fixedDeltaTime();
    // After the last stage number equals sky.size() and growth stops. objects then stays set, so
    // Update() neither requests a stage nor fires again, though the boss drives on. The length of
    // sky alone sets the number of stages.
    if (objects && number < static_cast<int>(sky.size())) GrowStage(step);
    if (!player) return;
    const engine::Vector3 playerAt = player->transform().position();
    if (changeRoad) {
        if (particle) particle->SetActive(true);
        const engine::Vector3 at = transform().position();
        // Only z changes here; the forward drive below goes on during the swerve.
        transform().SetPosition(engine::MoveTowards(at, {at.x, at.y, playerAt.z}, speed * step));
    }
    const engine::Vector3 at = transform().position();
    // The target lies a full second ahead, so the limit decides the move: speed 20 and a 0.02 s
    // step give 0.4 units along x.
    transform().SetPosition(engine::MoveTowards(at, at + engine::Vector3{speed, 0, 0}, speed * step));
    // The lane is reached from either side.
    if (std::abs(transform().position().z - playerAt.z) < kBossLaneReached && changeRoad) {
        if (particle) particle->SetActive(false);
        changeRoad = false;
        // Set only here, so no stage can start before the boss has reached the player's lane.
        logicActive = true;
        engine::LogDebug("change2");
        speed = kSpeedNear;
    }
}

// A stage's obstacles grow together, measured by its sky object (its ground object when
// it has no sky one); grown, they stay where they are and the boss starts firing.
void BossController::GrowStage(float step) {
    const auto index = static_cast<size_t>(number);
    engine::GameObject* top = sky[index].Get();
    // ground may be shorter than sky; a stage without an entry there grows its sky object alone.
    engine::GameObject* bottom = index < ground.size() ? ground[index].Get() : nullptr;
    engine::GameObject* measured = top ? top : bottom;
    // With no object at all the stage counts as grown at once, and the burst follows. From a y
    // scale of 0, the default 5 units per second reach 6 in about 1.2 s.
    if (measured && measured->transform().localScale().y < targetScale) {
        for (engine::GameObject* part : {top, bottom}) {
            if (!part) continue;
            part->SetActive(true);
            engine::Vector3 scale = part->transform().localScale();
            // Both parts gain the same amount, whatever scale each began with, and the last step
            // may pass targetScale slightly.
            scale.y += animationsSpeed * step;
            part->transform().SetLocalScale(scale);
        }
        return;
    }
    // Left behind on the road, they stay with the level rather than becoming scene roots
    // that would outlive it.
    for (engine::GameObject* part : {top, bottom}) {
        if (part) part->transform().SetParent(transform().parent(), true);
    }
    objects = false;
    // Both times are set together, but they run in turn: Update() leaves waitingCounter alone
    // until counter is used up.
    counter = peregrewCounter;
    waitingCounter = waitingForPeregrew;
    ++number;
}

void BossController::RegisterFields() {
    engine::ComponentRegistry::Register<BossController>("BossController")
        .Field("particle", &BossController::particle)
        .Field("gunPoint", &BossController::gunPoint)
        .Field("peregrewCounter", &BossController::peregrewCounter)
        .Field("waitingForPeregrew", &BossController::waitingForPeregrew)
        .Field("bullet", &BossController::bullet)
        .Field("timeout", &BossController::timeout)
        .Field("sky", &BossController::sky)
        .Field("ground", &BossController::ground)
        .Field("animationsSpeed", &BossController::animationsSpeed)
        .Field("distance", &BossController::distance)
        .Field("change", &BossController::change)
        .Field("bulletSpeed", &BossController::bulletSpeed)
        .Field("targetScale", &BossController::targetScale)
        .Field("speed", &BossController::speed);
}

}  // namespace game
