#pragma once
// A falling bomb, dropped by a traffic car or the bomber: it falls straight down until it
// is below its target point's height and rests there. The player's vehicle (layer 8 or
// 9) touching it sets it off; a ground bomb also goes off on the ground (layer 10), a
// drill bomb does not. Going off creates its "boom" object, which is what hurts.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace game {

class HelicopterBombs : public engine::Component {
public:
    static void RegisterFields();

    enum class BombTipe { GROUND = 0, DRILL = 1 };

    static constexpr int GROUND_LAYER = 10;

    BombTipe _type = BombTipe::GROUND;
    float speed = 20;
    engine::Ref<engine::GameObject> boom;
    bool fallActive = true;
    engine::Vector3 targetPoint{0, 0, 0};

    void SetType(BombTipe type) { _type = type; }
    void SetTargetPoint(const engine::Vector3& target) { targetPoint = target; }

protected:
    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void GoOff();
};

}  // namespace game
