// The three attacks of the boss's cycle: the bullet hell, the carpet bombing and the
// death ray.

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "boss/helicopter_component.h"
#include "boss/helicopter_pivot.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/physics/physics.h"
#include "engine/tween/tweens.h"
#include "vehicle/health_component.h"
#include "vehicle/player_control.h"
#include "vehicle/track_effects.h"

namespace game {
namespace {

// The bullet hell is fought from this far ahead of the player, at the pivot's height.
const engine::Vector3 kBulletHellPosition{25, 0, 0};
// Every move into an attack's position takes this long.
constexpr float kApproachSeconds = 1;
// The carpet barrage starts this long into the pass.
constexpr float kCarpetBarrageDelay = 0.5f;
// Mines are dropped from just under the helicopter.
const engine::Vector3 kMineDropOffset{0, -1, 0};
// A mine is launched to burrow at least this deep.
constexpr float kMineMaxHeight = -1;
// A mine's flight takes this share of the time the drill needs to reach the same spot, so the mine
// is there first: 30 units at speed 15 take the drill 2 s and the mine 0.6 s.
constexpr float kMineFlightShare = 0.3f;
constexpr float kChargeShake = 0.1f;
constexpr float kPointerEndWidth = 0.1f;
// Half-blinks per charge: the charge time is divided by this, so with the default 5 s each fade
// lasts 0.5 s and the blinking ends together with the charge.
constexpr int kPointerBlinks = 10;
constexpr float kBeamWidth = 2;
constexpr float kBeamFlashSeconds = 0.1f;
constexpr float kKnockBackRise = 5;
constexpr float kKnockBackTilt = -30;
constexpr float kKnockBackSeconds = 0.5f;

bool Drilling(const PlayerControl& player) { return player.Type() == PlayerControl::VehicleType::DRILL; }

// Draws points in the cube around the sphere until one falls inside it, which spreads them evenly;
// about half the draws succeed, so the loop ends after two or so on average.
engine::Vector3 RandomInsideUnitSphere() {
    while (true) {
        const engine::Vector3 point{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                    engine::Random::Range(-1.0f, 1.0f)};
        if (glm::dot(point, point) <= 1) return point;
    }
}

// How far along the ray its origin is from the plane; 0 for a ray along the plane.
float DistanceToPlane(const engine::Vector3& origin, const engine::Vector3& direction, const engine::Vector3& planePoint,
                      const engine::Vector3& normal) {
    const float along = glm::dot(normal, direction);
    // A ray along the plane never meets it, and dividing by so small a value would throw the
    // result far off. A plane behind the origin gives a negative distance, which the caller must
    // handle.
    if (std::abs(along) < 1e-6f) return 0;
    return glm::dot(planePoint - origin, normal) / along;
}

}  // namespace

// Even shots take the first muzzle and flash, odd ones the second. Without a muzzle the shot
// leaves from the body's own position.
engine::Vector3 HelicopterComponent::NextMuzzle(int shot) const {
    const bool first = shot % 2 == 0;
    if (const auto& flash = first ? _muzzleFX1 : _muzzleFX2) ShowEffect(*flash);
    const auto& muzzle = first ? _rocketMuzzle1 : _rocketMuzzle2;
    return muzzle ? muzzle->transform().position() : transform().position();
}

void HelicopterComponent::LaunchRocket(const HelicopterRocket& original, const engine::Vector3& at,
                                       const engine::Vector3& direction) {
    // Shots go into the level, not under the pivot, which moves with the player.
    engine::Transform* level = _pivot ? _pivot->transform().parent() : transform().parent();
    HelicopterRocket* rocket = engine::GameObject::Instantiate(original, level);
    rocket->transform().SetPosition(at);
    rocket->gameObject()->SetActive(true);
    rocket->SetDirection(glm::length(direction) > 1e-4f ? direction : engine::Vector3{-1, 0, 0});
    auto* collider = rocket->GetComponent<engine::Collider>();
    // The rocket starts at the body, so it must not hit the collider of the helicopter that fired
    // it.
    if (collider && _col) engine::Physics::IgnoreCollision(*collider, *_col);
    ++rocketsFired_;
    std::erase_if(rocketsInFlight_, [](const engine::Ref<HelicopterRocket>& flying) { return !flying; });
    rocketsInFlight_.emplace_back(rocket);
    PlayTrackSound(ROCKET_SOUND);
}

// Both barrages run side by side, and each idles while the player's vehicle calls for the other,
// so a change of vehicle in mid-attack changes the weapon without a restart. Neither ends by
// itself: they must be stopped here or they would fire on into the recovery and the next attack.
engine::Routine HelicopterComponent::BulletHell() {
    phase_ = Phase::BulletHell;
    co_await engine::Tweens::LocalMove(transform(), kBulletHellPosition, kApproachSeconds);
    const engine::RoutineHandle rockets = StartRoutine(RocketBarrage());
    const engine::RoutineHandle mines = StartRoutine(MineBarrage());
    co_await engine::Seconds{_bulletHellDuration};
    StopRoutine(rockets);
    StopRoutine(mines);
    co_await engine::Seconds{_bulletHellRecoveryTime};
}

engine::Routine HelicopterComponent::RocketBarrage() {
    for (int shot = 0;;) {
        if (!_target || Drilling(*_target) || !_slowRocket) {
            co_await engine::NextFrame{};
            continue;
        }
        // The pods sit either side of the body, off the lane; a rocket keeps to the
        // depth it leaves at, so it leaves in the player's lane, aimed where the player is.
        engine::Vector3 muzzle = NextMuzzle(shot++);
        muzzle.z = _target->transform().position().z;
        engine::Vector3 direction = _target->transform().position() - muzzle;
        direction.z = 0;
        LaunchRocket(*_slowRocket, muzzle, direction);
        co_await engine::Seconds{_bulletHellRocketFireRate};
    }
}

engine::Routine HelicopterComponent::MineBarrage() {
    while (true) {
        if (!_target || !Drilling(*_target) || !_mine) {
            co_await engine::NextFrame{};
            continue;
        }
        DropMine();
        co_await engine::Seconds{_bulletHellMineFireRate};
    }
}

// Needs _target and _mine, which MineBarrage has checked. With the player at x 0 heading along +x
// at speed 10 and the helicopter at x 25, the plane is 25 units ahead, so the mine goes to x 25
// and gets 25 / 10 * 0.3 = 0.75 s to reach it.
void HelicopterComponent::DropMine() {
    const engine::Vector3 self = transform().position();
    const engine::Transform& player = _target->transform();
    // The mine lands where the drill will be when it is under the helicopter.
    const engine::Vector3 ahead = player.right();
    // A drill that heads away from the helicopter gives a negative distance; clamped to 0, the
    // mine goes for the drill's own position.
    const float distance = std::max(
        0.0f, DistanceToPlane(player.position(), ahead, {self.x, player.position().y, self.z}, {-1, 0, 0}));
    const engine::Vector3 hit = player.position() + ahead * distance;
    engine::Transform* level = _pivot ? _pivot->transform().parent() : transform().parent();
    HelicopterMine* mine = engine::GameObject::Instantiate(*_mine, level);
    mine->FinalDestination = {hit.x, std::min(kMineMaxHeight, hit.y), hit.z};
    const float speed = _target->speed();
    // A drill standing still would divide by zero, so the mine gets a flight time of 0 instead.
    mine->TimeToReach = speed > 0 ? distance / speed * kMineFlightShare : 0;
    mine->transform().SetPosition(self + kMineDropOffset);
    mine->gameObject()->SetActive(true);
    auto* collider = mine->GetComponent<engine::Collider>();
    if (collider && _col) engine::Physics::IgnoreCollision(*collider, *_col);
    ++minesDropped_;
    PlayTrackSound(MINE_SOUND);
}

// Sweeps along the pivot's x axis at an even pace: by default from 50 to -10 in 2 s, or 30 units a
// second. The pass already runs during the delay, so the barrage opens at about x 35 and awaiting
// the pass then takes only the 1.5 s left.
engine::Routine HelicopterComponent::CarpetBombing() {
    phase_ = Phase::CarpetBombing;
    if (_carpetBombingWarning) ShowEffect(*_carpetBombingWarning);
    co_await engine::Tweens::LocalMove(transform(), _carpetBombingStartPosition, kApproachSeconds);
    if (_carpetBombingWarning) _carpetBombingWarning->SetActive(false);
    const engine::Tween pass = engine::Tweens::LocalMove(transform(), engine::Axis::X,
                                                         static_cast<float>(_carpetBombingEndDestination),
                                                         _carpetBombingDuration)
                                   .SetEase(engine::Ease::Linear);
    co_await engine::Seconds{kCarpetBarrageDelay};
    const engine::RoutineHandle barrage = StartRoutine(CarpetBarrage());
    co_await pass;
    StopRoutine(barrage);
    co_await engine::Seconds{_carpetBombingRecoveryTime};
}

engine::Routine HelicopterComponent::CarpetBarrage() {
    for (int shot = 0;;) {
        if (_fastRocket) LaunchRocket(*_fastRocket, NextMuzzle(shot), glm::normalize(engine::Vector3{-1, -10, 0}));
        ++shot;
        co_await engine::Seconds{_carpetBombingFireRate};
    }
}

// The only stretch in which a ram can hurt the boss. The health is noted before _canBeDamaged
// opens, so a ram during the approach counts as well: the charge loop then ends at its first test.
// Either a loss of health stops the charge or the charge fills and the beam is fired; both ways
// lead to the knock back and the re-anchoring on the player.
engine::Routine HelicopterComponent::DeathRay() {
    phase_ = Phase::DeathRay;
    engine::Transform& body = transform();
    const float healthAtStart = _healthComponent->Health();
    _canBeDamaged = true;
    if (_pivot) _pivot->SetFollowTargetY(false);
    co_await engine::Tweens::LocalMove(body, {0, _deathRayHeight, 0}, kApproachSeconds);

    if (_deathRayChargeFX) ShowEffect(*_deathRayChargeFX);
    PlayTrackSound(CHARGE_SOUND);
    chargePercent_ = 0;
    float pointerWidth = 0;
    engine::Sequence charge = engine::Tweens::NewSequence();
    charge.SetLink(*gameObject());
    charge.Join(engine::Tweens::Float(0, 1, _deathRayChargeTime, [this](float value) { chargePercent_ = value; }));
    if (engine::LineRenderer* pointer = _deathRayPointer.Get()) {
        pointer->gameObject()->SetActive(true);
        pointerWidth = pointer->startWidth;
        charge.Join(engine::Tweens::To<float>(
            *pointer, [pointer] { return pointer->startWidth; },
            [pointer](const float& width) { pointer->startWidth = width; }, kPointerEndWidth, _deathRayChargeTime));
        charge.Join(engine::Tweens::Alpha(
                        *pointer, [pointer] { return pointer->startColor; },
                        [pointer](const engine::Color& colour) { pointer->startColor = colour; }, 0,
                        _deathRayChargeTime / kPointerBlinks)
                        .SetLoops(kPointerBlinks, engine::LoopType::Yoyo));
    }
    if (_attackIndicator) _attackIndicator->SetActive(true);
    const engine::Vector3 centre = body.localPosition();
    while (_healthComponent->Health() == healthAtStart && chargePercent_ < 1) {
        // Offset from a fixed centre, so the shaking does not add up to a drift; it grows with the
        // charge, up to 0.05 units at half and 0.1 at the end.
        body.SetLocalPosition(centre + RandomInsideUnitSphere() * kChargeShake * chargePercent_);
        co_await engine::NextFrame{};
    }

    // chargePercent_ must keep the value it has here, since the test below tells a full charge
    // from an interrupted one by it.
    charge.Kill(false);
    _canBeDamaged = false;
    if (_deathRayChargeFX) _deathRayChargeFX->SetActive(false);
    if (engine::LineRenderer* pointer = _deathRayPointer.Get()) {
        pointer->gameObject()->SetActive(false);
        pointer->startWidth = pointerWidth;
    }
    if (_attackIndicator) _attackIndicator->SetActive(false);
    const engine::Vector3 angles = body.localEulerAngles();
    // Both moves are built from the pose the charge ended in and held until needed, so the knock
    // back does not start under the beam and the roll back knows the angles from before the tilt.
    engine::Sequence knockBack = engine::Tweens::NewSequence();
    knockBack.Append(engine::Tweens::LocalMove(body, engine::Axis::Y, body.localPosition().y + kKnockBackRise,
                                               kKnockBackSeconds)
                         .SetEase(engine::Ease::OutQuart))
        .Join(engine::Tweens::LocalRotate(body, angles + engine::Vector3{kKnockBackTilt, 0, 0}, kKnockBackSeconds)
                  .SetEase(engine::Ease::OutQuart));
    knockBack.Pause();
    engine::Tween rollBack = engine::Tweens::LocalRotate(body, angles, kKnockBackSeconds);
    rollBack.Pause();

    if (chargePercent_ >= 1) {
        co_await FireBeam();
        knockBack.Play();
        co_await knockBack;
    } else {
        if (_damageExplosionFX) ShowEffect(*_damageExplosionFX);
        knockBack.Play();
    }

    // Re-anchored on the player, the body keeps the height it has reached.
    const float bodyY = body.position().y;
    const float playerY = _target->transform().position().y;
    if (_pivot) {
        _pivot->SetFollowTargetY(true);
        _pivot->Follow();
    }
    body.SetLocalPosition({0, bodyY - playerY, 0});
    if (BossDead()) {
        rollBack.Kill();
        co_return;
    }
    co_await engine::Seconds{_deathRayRecoveryTime};
    // Not awaited: the half-second levelling runs on into the next attack's approach, which moves
    // only the position.
    rollBack.Play();
}

// There is no aiming or hit test: a full charge counts as a hit wherever the player is. Damage and
// push come first, then the flash is awaited, so DeathRay throws the helicopter back only after
// the beam is gone.
engine::Routine HelicopterComponent::FireBeam() {
    engine::Transform& player = _target->transform();
    if (playerHealth_) playerHealth_->ApplyDamage(_deathRayDamage);
    player.Translate(-player.up() * _deathRayPlayerKnockback);
    if (_deathRayFireFX) {
        ShowEffect(*_deathRayFireFX);
        _deathRayFireFX->SetActive(false);
    }
    PlayTrackSound(BEAM_SOUND);
    if (engine::LineRenderer* beam = _deathRayBeam.Get()) {
        beam->gameObject()->SetActive(true);
        const float width = beam->startWidth;
        engine::Tween flash = engine::Tweens::To<float>(
            *beam, [beam] { return beam->startWidth; }, [beam](const float& value) { beam->startWidth = value; },
            kBeamWidth, kBeamFlashSeconds);
        flash.SetLoops(2, engine::LoopType::Yoyo);
        co_await flash;
        beam->gameObject()->SetActive(false);
        beam->startWidth = width;
    }
    if (_deathRayExplosionFX) {
        engine::GameObject* explosion = engine::GameObject::Instantiate(*_deathRayExplosionFX, &player);
        explosion->transform().SetLocalPosition({0, 0, 0});
        ShowEffect(*explosion);
    }
}

}  // namespace game
