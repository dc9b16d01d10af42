/*
 * Runs the shower as a sequence inside Update: wait for the run to start, spawn on a countdown,
 * wait until the reported cows reach the total, then end. The ending depends on the cows, which
 * call CowDead from their own trigger callback. Once `end` is set, Update has nothing left to do
 * but push the vehicle along.
 */
#include "bonus/spawn_fly_cows.h"

#include "bonus/bonus_game_control.h"
#include "bonus/control.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "util/game_object_extensions.h"

namespace game {
namespace {

constexpr float kCowLaneZ = -1;
constexpr float kDriveOffDistance = 15;
constexpr float kDriveOffSpeed = 15;

}  // namespace

void SpawnFlyCows::Start() {
    player = FindLevelPlayer(transform());
    // The total has to be saved before Update starts using up `countSpawn`: with 10 cows, `spawn`
    // stays 10 while `countSpawn` falls to 0.
    spawn = countSpawn;
    cnt = 0;
}

void SpawnFlyCows::CowDead() {
    ++dead;
    engine::LogDebug("dead:" + std::to_string(dead) + " all:" + std::to_string(spawn));
}

// The bonus stage's vehicle waits for its bonus run; any other vehicle has it at once.
bool SpawnFlyCows::RunStarted() const {
    const auto* control = player ? player->GetComponent<Control>() : nullptr;
    // No vehicle, or one without a Control, counts as started.
    return !control || control->InBonusRun();
}

void SpawnFlyCows::Update() {
    if (!RunStarted()) return;
    if (countSpawn > 0 && !end) {
        // `cnt` starts at 0, so the first cow comes in the first frame of the run.
        if (cnt <= 0) {
            SpawnCow();
            cnt = count;
            --countSpawn;
        } else {
            cnt -= static_cast<double>(engine::Time::deltaTime());
        }
    }
    // Cows still in the air hold the run open here, even after the last one has spawned.
    if (dead < spawn) return;
    // `end` lets the closing steps happen once, while the drive-off below repeats every frame.
    if (!end) {
        end = true;
        if (player) {
            if (auto* steering = player->GetComponent<BonusGameControl>()) steering->SetEnabled(false);
        }
        if (win) win->SetActive(true);
    }
    if (!player) return;
    // The goal is set anew from the current position, so it stays 15 units ahead and the vehicle
    // keeps a steady speed: a frame of 0.02 s moves it 0.3 units.
    const engine::Vector3 at = player->transform().position();
    player->transform().SetPosition(
        engine::MoveTowards(at, at + engine::Vector3{kDriveOffDistance, 0, 0}, kDriveOffSpeed * engine::Time::deltaTime()));
}

void SpawnFlyCows::SpawnCow() {
    if (!cows) return;
    const engine::Vector3 centre = transform().position();
    const engine::Vector3 size = transform().localScale();
    // The spawner's scale is the box's full size, centred on it: centre x 4 and width 6 give cows
    // between 1 and 7.
    const engine::Vector3 at{engine::Random::Range(centre.x - size.x / 2, centre.x + size.x / 2),
                             engine::Random::Range(centre.y - size.y / 2, centre.y + size.y / 2), kCowLaneZ};
    engine::GameObject* cow = engine::GameObject::Instantiate(*cows, at, engine::kIdentityRotation, transform().parent());
    cow->SetActive(true);
}

void SpawnFlyCows::RegisterFields() {
    engine::ComponentRegistry::Register<SpawnFlyCows>("SpawnFlyCows")
        .Field("count", &SpawnFlyCows::count)
        .Field("countSpawn", &SpawnFlyCows::countSpawn)
        .Field("cows", &SpawnFlyCows::cows)
        .Field("win", &SpawnFlyCows::win);
}

}  // namespace game
