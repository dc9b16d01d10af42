/*
 * Runs the boss fight from its start to the wreck. Awake gathers the parts and neighbours the
 * attacks use, and Play starts one routine that awaits the attacks in turn, so no two of them
 * overlap, and looks for a death only between them. Damage enters through OnTriggerEnter, which
 * lets a ram count only while DeathRay holds _canBeDamaged open; the lost health is what breaks
 * the charge. Once the boss is dead the same routine plays the crash, which ends by destroying the
 * object.
 */
#include "boss/helicopter_component.h"

#include <string_view>

#include "boss/helicopter_model_bob.h"
#include "boss/helicopter_pivot.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"
#include "engine/tween/tweens.h"
#include "util/game_object_extensions.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"
#include "vehicle/track_effects.h"

namespace game {
namespace {

// The crash: the fall, the drift and three turns, all over this long.
constexpr float kCrashSeconds = 3;
// The local x at which the fall ends, not a distance added to the current one.
constexpr float kCrashDrift = 10;
// Below this share of its hit points the boss smokes.
constexpr float kSmokingHealth = 0.5f;

// A part the template left unset is the model's part of that name below the body: a
// level embeds the shared model, whose parts its own fields cannot name.
void FindPart(engine::Transform& body, engine::Ref<engine::GameObject>& part, std::string_view name) {
    if (part) return;
    if (engine::Transform* found = FindRecursive(body, name)) part = found->gameObject();
}

void FindLine(engine::Transform& body, engine::Ref<engine::LineRenderer>& line, std::string_view name) {
    if (line) return;
    if (engine::Transform* found = FindRecursive(body, name)) line = found->gameObject()->GetComponent<engine::LineRenderer>();
}

}  // namespace

// A part that is not found stays null. The attacks test each of these before use, so a model
// without one loses that effect or falls back to the body's position, and the fight goes on.
void HelicopterComponent::FindModelParts() {
    engine::Transform& body = transform();
    FindPart(body, _rocketMuzzle1, "Muzzle1");
    FindPart(body, _rocketMuzzle2, "Muzzle2");
    FindPart(body, _muzzleFX1, "Muzzle Flash 1");
    FindPart(body, _muzzleFX2, "Muzzle Flash 2");
    FindPart(body, _attackIndicator, "Attack Indicator");
    FindPart(body, _carpetBombingWarning, "Carpet Warning");
    FindPart(body, _damageExplosionFX, "Hit Burst");
    FindPart(body, _deathSmokeFX, "Death Smoke");
    FindPart(body, _damageSmokeFX, "Damage Smoke");
    FindPart(body, _deathRayChargeFX, "Charge Glow");
    FindPart(body, _deathRayFireFX, "Beam Flash");
    FindLine(body, _deathRayPointer, "Death Ray Pointer");
    FindLine(body, _deathRayBeam, "Death Ray Beam");
}

void HelicopterComponent::Awake() {
    FindModelParts();
    _healthComponent = GetComponent<HealthComponent>();
    _pivot = gameObject()->GetComponentInParent<HelicopterPivot>();
    _col = GetComponent<engine::Collider>();
    if (_healthComponent) _healthComponent->OnChangeValue.Subscribe(this, &HelicopterComponent::OnHealthChanged);
}

// The checks come before playing_ is set, so a call that throws leaves the fight unstarted and
// Play can be called again once the part is there.
void HelicopterComponent::Play() {
    if (playing_) return;
    if (!_target) throw engine::NullReferenceException("The boss helicopter has no _target to fight.");
    if (!_healthComponent) throw engine::NullReferenceException("The boss helicopter has no HealthComponent.");
    playing_ = true;
    StartRoutine(FightRoutine());
}

// A target that is missing or switched off counts as dead. One without a HealthComponent can be
// beaten only in that way.
bool HelicopterComponent::PlayerDead() const {
    return !_target || !_target->gameObject()->activeInHierarchy() || (playerHealth_ && playerHealth_->IsDead());
}

bool HelicopterComponent::BossDead() const { return _healthComponent && _healthComponent->IsDead(); }

engine::Routine HelicopterComponent::FightRoutine() {
    phase_ = Phase::Waiting;
    co_await engine::Seconds{_fightDelay};
    playerHealth_ = _target ? _target->GetComponent<HealthComponent>() : nullptr;
    // Each `continue` returns to the top, where the boss is tested first: if both are dead, the
    // boss still crashes. A player who dies in mid-attack is noticed only when that attack, with
    // its recovery, is over.
    while (true) {
        if (BossDead()) {
            co_await Crash();
            co_return;
        }
        if (PlayerDead()) break;
        co_await BulletHell();
        if (PlayerDead()) continue;
        co_await CarpetBombing();
        if (PlayerDead()) continue;
        co_await DeathRay();
    }
    // The player has lost: the helicopter stays in place, and since playing_ remains set, Play
    // cannot start a second fight.
    phase_ = Phase::Over;
}

void HelicopterComponent::OnTriggerEnter(engine::Collider& other) {
    if (!_canBeDamaged || !_healthComponent) return;
    // The vehicle's colliders sit on its model parts, below the object with PlayerControl.
    if (!other.gameObject()->GetComponentInParent<PlayerControl>()) return;
    // One ram is one hit, however many of the vehicle's parts touch in the same step.
    _canBeDamaged = false;
    // With one hit per death ray at most, a boss of 30 hit points takes three rounds of the cycle
    // at the default damage of 10.
    _healthComponent->ApplyDamage(_damageFromPlayer);
}

void HelicopterComponent::OnHealthChanged(float ratio) {
    // Exactly half does not smoke yet. The activeSelf test keeps later hits from starting the
    // smoke again.
    if (ratio < kSmokingHealth && _damageSmokeFX && !_damageSmokeFX->activeSelf()) ShowEffect(*_damageSmokeFX);
}

engine::Routine HelicopterComponent::Crash() {
    phase_ = Phase::Crashing;
    // The fall aims at world height 0, so the pivot must no longer change height with the player.
    if (_pivot) _pivot->SetFollowTargetY(false);
    if (auto* bob = gameObject()->GetComponentInChildren<HelicopterModelBob>()) bob->SetEnabled(false);
    if (_deathSmokeFX) ShowEffect(*_deathSmokeFX);
    PlayTrackSound(CRASH_SOUND);
    engine::Transform& body = transform();
    // The fall is in world space, the drift relative to the pivot. The turn needs Beyond360,
    // because 1080 degrees end at the angle they began with and the shortest way there would be no
    // turn at all. InCubic starts it slowly: halfway through, at 1.5 s, only an eighth of it, 135
    // degrees, is done.
    engine::Sequence fall = engine::Tweens::NewSequence();
    fall.Append(engine::Tweens::Move(body, engine::Axis::Y, 0, kCrashSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::LocalMove(body, engine::Axis::X, kCrashDrift, kCrashSeconds).SetEase(engine::Ease::Linear))
        .Join(engine::Tweens::LocalRotate(body, body.localEulerAngles() + engine::Vector3{0, 1080, 0}, kCrashSeconds,
                                          engine::RotateMode::Beyond360)
                  .SetEase(engine::Ease::InCubic));
    co_await fall;
    phase_ = Phase::Over;
    Die();
}

void HelicopterComponent::Die() {
    // The explosion goes beside the pivot, not under the body, or it would be destroyed along with
    // it.
    if (_deathFX) PlaceEffect(*_deathFX, transform().position(), engine::kIdentityRotation, Pivot() ? Pivot()->transform().parent() : nullptr);
    engine::GameObject::Destroy(gameObject());
}

void HelicopterComponent::RegisterFields() {
    engine::ComponentRegistry::Register<HelicopterComponent>("HelicopterComponent")
        .Field("_target", &HelicopterComponent::_target)
        .Field("_slowRocket", &HelicopterComponent::_slowRocket)
        .Field("_fastRocket", &HelicopterComponent::_fastRocket)
        .Field("_mine", &HelicopterComponent::_mine)
        .Field("_attackIndicator", &HelicopterComponent::_attackIndicator)
        .Field("_carpetBombingWarning", &HelicopterComponent::_carpetBombingWarning)
        .Field("_damageFromPlayer", &HelicopterComponent::_damageFromPlayer)
        .Field("_fightDelay", &HelicopterComponent::_fightDelay)
        .Field("_rocketMuzzle1", &HelicopterComponent::_rocketMuzzle1)
        .Field("_rocketMuzzle2", &HelicopterComponent::_rocketMuzzle2)
        .Field("_bulletHellDuration", &HelicopterComponent::_bulletHellDuration)
        .Field("_bulletHellRocketFireRate", &HelicopterComponent::_bulletHellRocketFireRate)
        .Field("_bulletHellMineSpread", &HelicopterComponent::_bulletHellMineSpread)
        .Field("_bulletHellMineFireRate", &HelicopterComponent::_bulletHellMineFireRate)
        .Field("_bulletHellRecoveryTime", &HelicopterComponent::_bulletHellRecoveryTime)
        .Field("_carpetBombingFireRate", &HelicopterComponent::_carpetBombingFireRate)
        .Field("_carpetBombingDuration", &HelicopterComponent::_carpetBombingDuration)
        .Field("_carpetBombingRecoveryTime", &HelicopterComponent::_carpetBombingRecoveryTime)
        .Field("_carpetBombingStartPosition", &HelicopterComponent::_carpetBombingStartPosition)
        .Field("_carpetBombingEndDestination", &HelicopterComponent::_carpetBombingEndDestination)
        .Field("_deathRayChargeTime", &HelicopterComponent::_deathRayChargeTime)
        .Field("_deathRayRecoveryTime", &HelicopterComponent::_deathRayRecoveryTime)
        .Field("_deathRayHeight", &HelicopterComponent::_deathRayHeight)
        .Field("_deathRayDamage", &HelicopterComponent::_deathRayDamage)
        .Field("_deathRayPlayerKnockback", &HelicopterComponent::_deathRayPlayerKnockback)
        .Field("_deathRayPointer", &HelicopterComponent::_deathRayPointer)
        .Field("_deathRayBeam", &HelicopterComponent::_deathRayBeam)
        .Field("_damageExplosionFX", &HelicopterComponent::_damageExplosionFX)
        .Field("_deathFX", &HelicopterComponent::_deathFX)
        .Field("_deathSmokeFX", &HelicopterComponent::_deathSmokeFX)
        .Field("_damageSmokeFX", &HelicopterComponent::_damageSmokeFX)
        .Field("_deathRayChargeFX", &HelicopterComponent::_deathRayChargeFX)
        .Field("_deathRayFireFX", &HelicopterComponent::_deathRayFireFX)
        .Field("_deathRayExplosionFX", &HelicopterComponent::_deathRayExplosionFX)
        .Field("_muzzleFX1", &HelicopterComponent::_muzzleFX1)
        .Field("_muzzleFX2", &HelicopterComponent::_muzzleFX2);
}

}  // namespace game
