/*
 * Runs a fly-by that goes one way through _state, from waiting to working to finished. Update
 * watches the player's distance and calls Activate, which starts WorkRoutine; that moves the
 * helicopter each frame and runs the bombing as a second routine beside it. The bombing has no end
 * of its own, so WorkRoutine keeps its handle and stops it when the flight time is over.
 */
#include "vehicle/helicopter_preview.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "util/game_object_extensions.h"

namespace game {

void HelicopterPreview::Start() { player_ = FindLevelPlayer(transform()); }

void HelicopterPreview::Update() {
    if (_state != State::WAITING_PLAYER || !player_) return;
    // Only x counts, so a difference in height does not delay the start.
    if (std::abs(transform().position().x - player_->transform().position().x) < _activateRadius) Activate();
}

void HelicopterPreview::Activate() {
    // Activate is public and may be called before the player is near; this check keeps a second
    // call from starting another flight.
    if (_state != State::WAITING_PLAYER) return;
    _state = State::WORKING;
    StartRoutine(WorkRoutine());
}

engine::Routine HelicopterPreview::WorkRoutine() {
    const engine::RoutineHandle bombing = StartRoutine(CarpetBombingRoutine());
    const float started = engine::Time::time();
    // With the defaults, 5 seconds at speed 5 cover about 25 units.
    while (engine::Time::time() - started < _flyTime) {
        transform().Translate(-transform().right() * _flySpeed * engine::Time::deltaTime());
        co_await engine::NextFrame{};
    }
    _state = State::FINISHED;
    StopRoutine(bombing);
}

engine::Routine HelicopterPreview::CarpetBombingRoutine() {
    while (true) {
        Fire();
        // The value is a pause in seconds, not shots per second: 0.1 gives about ten rockets a
        // second.
        co_await engine::Seconds{_carpetBombingFireRate};
    }
}

void HelicopterPreview::Fire() {
    const engine::Ref<engine::GameObject>& muzzle = shots_ % 2 == 0 ? _rocketMuzzle1 : _rocketMuzzle2;
    // Counted before the check below, so the launch points keep alternating and ShotsFired grows
    // even when no rocket can be made.
    ++shots_;
    if (!_fastRocket || !muzzle) return;
    HelicopterRocket* rocket = engine::GameObject::Instantiate(*_fastRocket, transform().parent());
    rocket->transform().SetPosition(muzzle->transform().position());
    rocket->gameObject()->SetActive(true);
    // Almost straight down, leaning about 6 degrees towards negative x.
    rocket->SetDirection(glm::normalize(engine::Vector3{-1, -10, 0}));
}

void HelicopterPreview::RegisterFields() {
    engine::ComponentRegistry::RegisterEnum<State>(
        {{"WAITING_PLAYER", State::WAITING_PLAYER}, {"WORKING", State::WORKING}, {"FINISHED", State::FINISHED}});
    engine::ComponentRegistry::Register<HelicopterPreview>("HelicopterPreview")
        .Field("_activateRadius", &HelicopterPreview::_activateRadius)
        .Field("_flyTime", &HelicopterPreview::_flyTime)
        .Field("_flySpeed", &HelicopterPreview::_flySpeed)
        .Field("_carpetBombingFireRate", &HelicopterPreview::_carpetBombingFireRate)
        .Field("_fastRocket", &HelicopterPreview::_fastRocket)
        .Field("_rocketMuzzle1", &HelicopterPreview::_rocketMuzzle1)
        .Field("_rocketMuzzle2", &HelicopterPreview::_rocketMuzzle2)
        .Field("_state", &HelicopterPreview::_state);
}

}  // namespace game
