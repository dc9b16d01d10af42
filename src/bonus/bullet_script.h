#pragma once
// A bullet of the bonus stage: gone after `lifeofTime` seconds, or at once when it meets
// the player's vehicle (layer 8 or 9; what that costs the vehicle is the vehicle's own
// rule for projectiles). A bullet with `damage` hits a target with hit points (EnemyInfo)
// for that much and is gone too: the vehicle's gun shoots those.

#include "engine/core/component.h"

namespace game {

class BulletScript : public engine::Component {
public:
    static void RegisterFields();

    float lifeofTime = 3;
    int damage = 0;

protected:
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    bool spent_ = false;
};

}  // namespace game
