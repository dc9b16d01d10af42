#pragma once
// A wall of loose pieces across the track. The player's vehicle driving into it breaks
// it once: every piece is thrown out of the wall, tumbling, and is gone 5 seconds later.
// OnBroken lets the wall's other components (its coins) act on the break.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"

namespace game {

// One piece of the wall: kinematic until the wall breaks.
class DisableColliderOnCollide : public engine::Component {
public:
    static void RegisterFields();

    static constexpr float PIECE_LIFE_SECONDS = 5;
    static constexpr float SPIN = 50;

    engine::Ref<engine::Collider> _collider;
    engine::Ref<engine::Rigidbody> _rigidbody;

    void Crash(const engine::Vector3& force);

protected:
    void Awake() override;
};

class DestructibleWall : public engine::Component {
public:
    static void RegisterFields();

    static constexpr float MAX_SPREAD_RADIANS = 0.5235988f;  // 30 degrees
    static constexpr float PUSH = 0.1f;

    DestructibleWall() = default;
    // The pieces and collider are taken again before the copy's first frame.
    DestructibleWall(const DestructibleWall& other) : Component(other) {}

    std::vector<engine::Ref<DisableColliderOnCollide>> _cubes;
    engine::Ref<engine::Collider> _collider;
    engine::Event<> OnBroken;

    bool Broken() const { return broken_; }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool broken_ = false;
};

// Turns from toward to by at most maxRadians, keeping from's length.
engine::Vector3 RotateTowards(const engine::Vector3& from, const engine::Vector3& to, float maxRadians);

}  // namespace game
