#pragma once
// A shot of the UFO's: it flies at `enemy` (a cow) and, on reaching a cow (layer 13),
// starts that cow's capture and is gone.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class UfoBullet : public engine::Component {
public:
    static void RegisterFields();

    float speed = 30;
    engine::Ref<engine::GameObject> enemy;

protected:
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
