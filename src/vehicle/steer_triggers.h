#pragma once
// Two triggers that steer other objects passing through them: ChangeSpeed gives a
// hovering enemy (layer 11) a new flying speed, TrigChangeRot turns an object of layer 16
// to a heading within a second.

#include "engine/core/component.h"

namespace game {

class ChangeSpeed : public engine::Component {
public:
    static void RegisterFields();

    static constexpr int ENEMY_LAYER = 11;

    float setSpeed = 10;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

class TrigChangeRot : public engine::Component {
public:
    static void RegisterFields();

    static constexpr int TURNABLE_LAYER = 16;
    static constexpr float TURN_SECONDS = 1;

    float targetRotY = 0;  // degrees

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
