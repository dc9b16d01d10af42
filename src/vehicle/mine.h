#pragma once
// A mine on the track: the player's vehicle (a collider on layer "Car" or "NotCar")
// touching it takes its damage, and it blows up.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class Mine : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> _boomVfx;
    float _damage = 0;
    engine::Vector3 _boomRotation{0, 0, 0};  // Euler degrees of the explosion effect

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
