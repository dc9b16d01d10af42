#pragma once
// A hovering enemy: while alive it keeps 6 units over the player's vehicle and flies
// along x to its end point; once ImDead() is called it hides its weapon, flies to the end
// point and there shows what it leaves and is gone.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class EnemyWantKill : public engine::Component {
public:
    static void RegisterFields();

    static constexpr float HOVER_HEIGHT = 6;

    float speed = 0;
    engine::Ref<engine::GameObject> end;
    engine::Ref<engine::GameObject> player;
    bool dead = false;
    engine::Ref<engine::GameObject> dop;
    engine::Ref<engine::GameObject> effect;
    engine::Ref<engine::GameObject> laser;

    void ImDead();

protected:
    void Start() override;
    void FixedUpdate() override;
};

}  // namespace game
