#pragma once
// The bomber helicopter a TrigHelicopter sends over the track: it flies to its target
// point, then straight on along its own forward axis, dropping ground bombs one after
// another until it has none left.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "opponents/helicopter_bombs.h"

namespace game {

class HelicopterControl : public engine::Component {
public:
    static void RegisterFields();

    bool spawnBomb = false;
    float bombCounter = 0.1f;  // seconds between bombs
    engine::Ref<HelicopterBombs> bomb;
    float speed = 20;
    float counterBomb = 0;
    int bombs = 10;  // bombs left
    engine::Ref<engine::GameObject> targePoint;
    bool pointActive = false;

protected:
    void FixedUpdate() override;
    void Update() override;
};

}  // namespace game
