#pragma once
// A ceiling volume over the track. When the player's vehicle (a collider on layer "Car"
// or "NotCar") flies into it, the vehicle is turned level and may not pitch up again until
// the player points it level or down.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class PlayerControl;

class SkyLimiter : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<PlayerControl> _control;  // the vehicle of the object named "Player"

protected:
    void Awake() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
