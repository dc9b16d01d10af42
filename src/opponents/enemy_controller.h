#pragma once
// A traffic car on the track. It stands parked until a CarActivate trigger calls
// SetRide(); then it drives along its own forward axis. Once the player's vehicle comes
// within `distance` its barrier grows upward and, with `change` set, it swerves into the
// player's lane. It drops a bomb at each of its targets as it passes them, in order.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class EnemyController : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::GameObject> _closeSky;
    std::vector<engine::Ref<engine::GameObject>> _drillBombsTargets;
    engine::Ref<engine::GameObject> _bomb;
    bool ride = false;
    float animationsSpeed = 5;
    float distance = 15;
    float changeSpeed = 10;
    bool change = false;
    float targetScale = 6;
    bool changeRoad = false;
    bool objects = false;
    float speed = 10;
    int bombNumber = 0;

    void SetRide() { ride = true; }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void NoticePlayer();
    void DropBombs();
    void ChangeLaneStep(float step);
};

}  // namespace game
