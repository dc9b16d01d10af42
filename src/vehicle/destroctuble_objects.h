#pragma once
// A breakable object on the track (a crate, a barrel). The player's vehicle or the race
// opponent running into it breaks it: its effect plays, its broken version takes its place
// with the pieces blown away from the hit, and the object is gone. OnBroken lets its other
// components (its coins) act on the break.

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

struct DestroctubleObjectsFields {
    engine::Ref<engine::GameObject> _effect;
    engine::Ref<engine::GameObject> _destroyedTemplate;  // inactive child: the broken version
    float _radius = 1;
    float _impulse = 5;
    float _directionalImpulse = 5;
    float _upwardsModifier = 0;
};

class DestroctubleObjects : public engine::Component, public DestroctubleObjectsFields {
public:
    static void RegisterFields();

    DestroctubleObjects() = default;
    DestroctubleObjects(const DestroctubleObjects& other) : Component(other), DestroctubleObjectsFields(other) {}

    engine::Event<> OnBroken;

protected:
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void Explode(const engine::Vector3& direction);
    bool broken_ = false;
};

}  // namespace game
