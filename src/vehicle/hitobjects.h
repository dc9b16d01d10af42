#pragma once
// An object standing on the track (a cone, a sign) that the player's vehicle knocks away:
// on the first solid touch by the vehicle (layer 8 or 9) it moves to layer 13, which no
// longer meets the vehicle, and is flung up and sideways from the contact.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"

namespace game {

class Hitobjects : public engine::Component {
public:
    static void RegisterFields();

    static constexpr int KNOCKED_LAYER = 13;
    static constexpr float KNOCK_FORCE = 1000;

    engine::Ref<engine::Rigidbody> body;

protected:
    void Start() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
};

}  // namespace game
