#pragma once
// The bonus vehicle's gun. It rides on `player` (the vehicle's muzzle) and, whenever an
// enemy of layer 11 stands along its right axis (+x, ahead), fires a `bullet` every
// `gunCount` seconds, sent ahead at `speed`.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class GunScript : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> bullet;
    float gunCount = 0.5f;  // seconds between shots
    float count = 0;        // countdown to the next shot
    float speed = 40;
    int layerMask = 0;
    float reach = 40;  // how far ahead it looks for an enemy

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
