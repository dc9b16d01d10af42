#pragma once
// A blast volume of the bonus stage: whatever enters it named "Plane", "Car" or
// "Capsule" (a copy's "(Clone)" aside) is destroyed.

#include "engine/core/component.h"

namespace game {

class bombs : public engine::Component {
public:
    static void RegisterFields();

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
