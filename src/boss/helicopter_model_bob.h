#pragma once
// Tilts the helicopter's visible model with the body's motion, as a helicopter leans into
// where it flies; it runs after every other frame step has moved the body.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class HelicopterModelBob : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> _target;  // the body whose motion is followed; unset, the parent
    float _bobAmount = 1;

protected:
    void LateUpdate() override;

private:
    engine::Vector3 _prevLocalPosition{0, 0, 0};
    engine::Vector3 _prevVelocity{0, 0, 0};
};

}  // namespace game
