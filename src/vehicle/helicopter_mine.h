#pragma once
// The boss's ground mine: launched at a destination it flies there in TimeToReach
// seconds. Touching the ground on the way it burrows in (smoking, and free of its
// launcher); touching something with hit points it deals its damage and explodes; at its
// destination, or on any other touch, it stops and detaches. Projectiles and the
// helicopter do not stop it.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"
#include "engine/render/particle_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/animator.h"

namespace game {

struct HelicopterMineFields {
    engine::Vector3 FinalDestination{0, 0, 0};
    float TimeToReach = 1;
    float _damage = 10;
    engine::LayerMask _groundLayer;
    engine::Ref<engine::GameObject> _explosionFX;
    engine::Ref<engine::ParticleSystem> _smokeFX;
};

class HelicopterMine : public engine::Component, public HelicopterMineFields {
public:
    static void RegisterFields();

    HelicopterMine() = default;
    HelicopterMine(const HelicopterMine& other) : Component(other), HelicopterMineFields(other) {}

    float TimeSinceCreation() const;
    bool IsUnderGround() const { return _isUnderGround; }

protected:
    void Awake() override;
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void ReachDestination();

    engine::Ref<engine::Animator> _animator;
    engine::Tween _moveTween;
    float _creationTime = 0;
    bool _isUnderGround = false;
};

}  // namespace game
