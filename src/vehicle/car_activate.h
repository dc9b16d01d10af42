#pragma once
// A trigger across the track that starts its traffic cars when the player's vehicle
// (layer 8 or 9) passes it, and then goes away.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "opponents/enemy_controller.h"

namespace game {

class CarActivate : public engine::Component {
public:
    static void RegisterFields();

    std::vector<engine::Ref<EnemyController>> _cars;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
