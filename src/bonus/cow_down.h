#pragma once
// A falling cow of the bonus run: it falls `speed` units a second, tumbling. Caught by
// the vehicle (layer 8) it pays `value` bonus coins that leave for the corner of the view
// 0.1 s apart; landing on the ground (layer 10) it only puffs `effect`. Either way it
// counts as gone at the spawner ("Spawner"), once, and disappears.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class SpawnFlyCows;

class CowDown : public engine::Component {
public:
    static void RegisterFields();

    float speed = 10;
    engine::Ref<engine::GameObject> coin;
    engine::Ref<engine::GameObject> effect;
    float speedX = 0;
    float speedY = 0;
    float speedZ = 0;
    float speedRot = 1;
    int value = 3;
    bool dead = true;  // still to be reported: a cow counts once, whatever it touches
    engine::Ref<SpawnFlyCows> spawnCows;

protected:
    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void PayCoins();
};

}  // namespace game
