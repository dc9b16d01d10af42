/*
 * Damage and regeneration both go through SetHealth, which clamps the value and announces the new
 * ratio. A hit also clears _canRegeneration, and the next Update only sets it again instead of
 * healing.
 */
#include "vehicle/health_component.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "util/error.h"

namespace game {

float HealthComponent::HealthRatio() const { return health_ / std::max(_maxHealth, 1.0f); }

void HealthComponent::ResetMaxHealth(float maxHealth) {
    // The maximum has to change first, because SetHealth clamps to it: going from 100 to 150 the
    // other way round would stop at 100.
    _maxHealth = maxHealth;
    SetHealth(maxHealth);
}

void HealthComponent::Awake() {
    isDead_ = false;
    health_ = _maxHealth;
}

void HealthComponent::SetHealth(float health) {
    health_ = std::clamp(health, 0.0f, std::max(_maxHealth, 0.0f));
    OnChangeValue(HealthRatio());
}

void HealthComponent::ApplyDamage(float amount) {
    Error::Assert(amount >= 0, "Damage amount is less than zero. Don't do that!");
    // Subscribers hear the new ratio, then the amount, then the death, with health_ already
    // lowered for all three.
    SetHealth(health_ - amount);
    OnDamageTaken(amount);
    _canRegeneration = false;
    if (health_ <= 0) Die();
}

void HealthComponent::Die() {
    isDead_ = true;
    OnDied();
}

void HealthComponent::Update() {
    if (_canRegeneration && !isDead_) {
        if (HealthRatio() < 1) SetHealth(health_ + _regenerationPerSecond * engine::Time::deltaTime());
    } else {
        _canRegeneration = true;
    }
}

void HealthComponent::RegisterFields() {
    engine::ComponentRegistry::Register<HealthComponent>("HealthComponent")
        .Field("_maxHealth", &HealthComponent::_maxHealth)
        .Field("_regenerationPerSecond", &HealthComponent::_regenerationPerSecond);
}

}  // namespace game
