#pragma once
// A trigger on the track that sends a bomber: when the player's vehicle enters it (any
// car part every time; the drill's part only the first time while `once` is set) a
// HelicopterControl copy starts at spawnPoint, turned to fly along +x, and makes for
// targetPoint with its bombs armed.

#include "boss/helicopter_control.h"
#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class TrigHelicopter : public engine::Component {
public:
    static void RegisterFields();

    static constexpr int CAR_LAYER = 8;
    static constexpr int NOT_CAR_LAYER = 9;

    engine::Ref<HelicopterControl> helicopter;
    engine::Ref<engine::GameObject> targetPoint;
    engine::Ref<engine::GameObject> spawnPoint;
    bool once = true;

protected:
    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace game
