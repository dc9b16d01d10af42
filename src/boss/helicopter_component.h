#pragma once
// The boss helicopter's body: a child of its HelicopterPivot, moved about the pivot by
// tweens to stage a fixed cycle of attacks: a bullet hell (rockets at a player who drives
// or flies, mines at one who drills), a carpet-bombing pass and a death-ray charge. It can
// be hurt only by ramming it while the ray charges; a full charge fires the beam at the
// player. When its hit points are gone it crashes and is destroyed.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/physics/collider.h"
#include "engine/render/line_renderer.h"
#include "engine/tween/tween.h"
#include "vehicle/helicopter_mine.h"
#include "vehicle/helicopter_rocket.h"

namespace game {

class HealthComponent;
class HelicopterPivot;
class PlayerControl;

// What templates set on a HelicopterComponent. Its copy constructor copies all of it at
// once and none of the running state.
struct HelicopterComponentFields {
    engine::Ref<PlayerControl> _target;
    engine::Ref<HelicopterRocket> _slowRocket;  // the bullet hell's rocket
    engine::Ref<HelicopterRocket> _fastRocket;  // the carpet bombing's rocket
    engine::Ref<HelicopterMine> _mine;
    engine::Ref<engine::GameObject> _attackIndicator;  // shown while the ray charges
    // Shown while the helicopter moves into its carpet-bombing pass.
    engine::Ref<engine::GameObject> _carpetBombingWarning;
    float _damageFromPlayer = 10;
    float _fightDelay = 2;
    engine::Ref<engine::GameObject> _rocketMuzzle1;
    engine::Ref<engine::GameObject> _rocketMuzzle2;
    float _bulletHellDuration = 5;
    float _bulletHellRocketFireRate = 0.3f;
    float _bulletHellMineSpread = 90;
    float _bulletHellMineFireRate = 0.7f;
    float _bulletHellRecoveryTime = 2;
    float _carpetBombingFireRate = 0.1f;
    float _carpetBombingDuration = 2;
    float _carpetBombingRecoveryTime = 2;
    engine::Vector3 _carpetBombingStartPosition{50, 10, 0};
    int _carpetBombingEndDestination = -10;
    float _deathRayChargeTime = 5;
    float _deathRayRecoveryTime = 3;
    float _deathRayHeight = 10;
    float _deathRayDamage = 10;
    float _deathRayPlayerKnockback = 3;
    engine::Ref<engine::LineRenderer> _deathRayPointer;
    engine::Ref<engine::LineRenderer> _deathRayBeam;
    engine::Ref<engine::GameObject> _damageExplosionFX;
    engine::Ref<engine::GameObject> _deathFX;  // a template: the explosion left where it is gone
    engine::Ref<engine::GameObject> _deathSmokeFX;
    // Switched on once the boss has lost half of its hit points.
    engine::Ref<engine::GameObject> _damageSmokeFX;
    engine::Ref<engine::GameObject> _deathRayChargeFX;
    engine::Ref<engine::GameObject> _deathRayFireFX;
    engine::Ref<engine::GameObject> _deathRayExplosionFX;  // a template: placed on the player
    engine::Ref<engine::GameObject> _muzzleFX1;
    engine::Ref<engine::GameObject> _muzzleFX2;
};

class HelicopterComponent : public engine::Component, public HelicopterComponentFields {
public:
    static void RegisterFields();

    // Where the fight is, for the health bar's owner, the bot and the tests.
    enum class Phase { Idle, Waiting, BulletHell, CarpetBombing, DeathRay, Crashing, Over };

    // The bank's cues of the fight.
    static constexpr const char* ROCKET_SOUND = "boss_rocket";
    static constexpr const char* MINE_SOUND = "boss_mine";
    static constexpr const char* CHARGE_SOUND = "boss_charge";
    static constexpr const char* BEAM_SOUND = "boss_beam";
    static constexpr const char* CRASH_SOUND = "boss_crash";

    HelicopterComponent() = default;
    HelicopterComponent(const HelicopterComponent& other) : Component(other), HelicopterComponentFields(other) {}

    HealthComponent* Health() const { return _healthComponent.Get(); }
    HelicopterPivot* Pivot() const { return _pivot.Get(); }
    PlayerControl* Target() const { return _target.Get(); }
    Phase CurrentPhase() const { return phase_; }
    bool CanBeDamaged() const { return _canBeDamaged; }
    // 0 to 1 while the death ray charges.
    float ChargePercent() const { return chargePercent_; }
    int RocketsFired() const { return rocketsFired_; }
    // Its rockets still in flight, oldest first (a destroyed one reads as null).
    const std::vector<engine::Ref<HelicopterRocket>>& RocketsInFlight() const { return rocketsInFlight_; }
    int MinesDropped() const { return minesDropped_; }

    // Starts the fight; a second call does nothing.
    void Play();
    // Gone: the body is destroyed and its explosion left where it was.
    void Die();

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Routine FightRoutine();
    engine::Routine BulletHell();
    engine::Routine RocketBarrage();
    engine::Routine MineBarrage();
    engine::Routine CarpetBombing();
    engine::Routine CarpetBarrage();
    engine::Routine DeathRay();
    engine::Routine FireBeam();
    engine::Routine Crash();

    void FindModelParts();
    bool PlayerDead() const;
    bool BossDead() const;
    // The muzzle of the next shot (the first, then the second in turn), with its flash.
    engine::Vector3 NextMuzzle(int shot) const;
    void LaunchRocket(const HelicopterRocket& original, const engine::Vector3& at, const engine::Vector3& direction);
    void DropMine();
    void OnHealthChanged(float ratio);

    engine::Ref<HealthComponent> _healthComponent;
    engine::Ref<HelicopterPivot> _pivot;
    engine::Ref<engine::Collider> _col;
    engine::Ref<HealthComponent> playerHealth_;
    bool _canBeDamaged = false;
    bool playing_ = false;
    Phase phase_ = Phase::Idle;
    float chargePercent_ = 0;
    int rocketsFired_ = 0;
    std::vector<engine::Ref<HelicopterRocket>> rocketsInFlight_;
    int minesDropped_ = 0;
};

}  // namespace game
