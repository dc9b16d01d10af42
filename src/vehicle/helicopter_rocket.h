#pragma once
// The helicopters' wiggling rocket: it flies along its base direction, snaking up to
// _maxDeviation degrees to either side about the Z axis, until it hits something that is
// neither a projectile nor a helicopter; it damages what it hits if that has hit points,
// and explodes.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class HelicopterRocket : public engine::Component {
public:
    static void RegisterFields();

    float _maxDeviation = 30;
    float _wiggleAmount = 2;
    float _speed = 10;
    float _damage = 10;
    engine::Ref<engine::GameObject> _explosionFX;

    engine::Vector3 Direction() const { return direction_; }
    void SetDirection(const engine::Vector3& direction) { direction_ = direction; }
    float TimeSinceCreation() const;
    // The heading at a time after creation: Direction turned by the wiggle's angle.
    engine::Vector3 HeadingAt(float secondsSinceCreation) const;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    engine::Vector3 direction_{-1, 0, 0};
    float _creationTime = 0;
};

}  // namespace game
