#pragma once
// Hit points of anything that can be damaged: the player's vehicle, the boss, storm-cloud
// targets. Health comes back at a fixed rate while the object is not being hit; a hit
// pauses that for one frame. Once health reaches 0 the object is dead for good.

#include "engine/core/component.h"
#include "engine/core/event.h"

namespace game {

// What templates set on a HealthComponent. Its copy constructor copies all of it at once
// and none of the running state.
struct HealthComponentFields {
    // Authored per object in its template.
    float _maxHealth = 100;
    float _regenerationPerSecond = 0;
};

class HealthComponent : public engine::Component, public HealthComponentFields {
public:
    static void RegisterFields();

    engine::Event<> OnDied;              // every damage that leaves health at 0
    engine::Event<float> OnChangeValue;  // the new health ratio, after damage or regeneration
    engine::Event<float> OnDamageTaken;  // the damage amount

    HealthComponent() = default;
    // A copy keeps the authored values; its events start without subscribers.
    HealthComponent(const HealthComponent& other) : Component(other), HealthComponentFields(other) {}

    float Health() const { return health_; }
    bool IsDead() const { return isDead_; }
    float MaxHealth() const { return _maxHealth; }
    float HealthRatio() const;

    // The only way damage is dealt. A negative amount is refused before anything changes.
    void ApplyDamage(float amount);
    // A new maximum, with health full (the race starts so, with the Armor buff's extra).
    void ResetMaxHealth(float maxHealth);

protected:
    // Full and alive from creation: a hit or a health bar before the first frame already
    // sees the authored maximum.
    void Awake() override;
    void Update() override;

private:
    void SetHealth(float health);
    void Die();

    float health_ = 0;
    bool isDead_ = false;
    bool _canRegeneration = true;
};

}  // namespace game
