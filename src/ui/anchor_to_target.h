#pragma once
// Keeps a UI element over a scene object: after every per-frame update its local
// position becomes the canvas position of the point YOffset above Target (the health
// bars use it). Its parent should be a full-screen rectangle centred on the windows'
// canvas.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class AnchorToTarget : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> Target;
    float YOffset = 0;

protected:
    void LateUpdate() override;
};

}  // namespace game
