#pragma once
// The bonus stage's camera: it follows `target` (the level's vehicle) at `offset`, closing
// the gap at `smooth` per second. While `pause` is set it holds still.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class LegacyFollowCamera : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> target;
    engine::Vector3 offset{0, 3, -14};
    float smooth = 6;
    bool pause = false;

protected:
    void Start() override;
    void LateUpdate() override;
};

}  // namespace game
