#pragma once
// A storm over the track: each of its clouds (the colliders among its children) looks
// straight down for anything with hit points; what it finds is struck by lightning for 1
// damage, and the storm then rests _delay seconds before it strikes again. A vehicle
// drilling under the ground passes beneath unharmed. Each cloud gets two effects when the
// storm starts: wind blowing just below it and a gloss over its surface.

#include <set>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/line_renderer.h"
#include "engine/render/particle_system.h"

namespace game {

class HealthComponent;

struct StormyFields {
    float _damage = 0.5f;  // authored; a strike deals STRIKE_DAMAGE
    float _delay = 3;
    float _distance = 1.5f;
    engine::LayerMask _hitMask;
    float _tailLifetime = 0.1f;
    engine::Ref<engine::LineRenderer> _lightningTail;
    engine::Ref<engine::ParticleSystem> _lightningStrike;
    engine::Ref<engine::GameObject> _shade;
    engine::Ref<engine::GameObject> _windPrefab;
    engine::Ref<engine::GameObject> _glossPrefab;
};

class Stormy : public engine::Component, public StormyFields {
public:
    static void RegisterFields();

    static constexpr float STRIKE_DAMAGE = 1;

    Stormy() = default;
    Stormy(const Stormy& other) : Component(other), StormyFields(other) {}

    bool IsReload() const { return reloading_; }
    void Reload();
    void DisableShade();
    void DisableCloudView();
    // The wind and gloss effects made for the clouds, two per cloud.
    const std::vector<engine::Ref<engine::ParticleSystem>>& cloudView() const { return _cloudView; }

protected:
    void Start() override;
    void Update() override;

private:
    void CreateCloudView(const engine::Collider& cloud);
    void FindTargets();
    void Strike(HealthComponent& target);
    engine::Routine RestRoutine();
    engine::Routine FadeRoutine();

    std::vector<engine::Ref<engine::Collider>> _clouds;
    std::vector<HealthComponent*> _targets;
    std::vector<engine::Ref<engine::ParticleSystem>> _cloudView;
    bool reloading_ = false;
};

}  // namespace game
