#pragma once
// A bar over an enemy of the bonus stage: its hit points (EnemyInfo.hp) as a share of
// what it started with, on `slider`.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Slider;
}

namespace game {

class EnemyInfo;

class SliderHP : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::Slider> slider;
    engine::Ref<EnemyInfo> enemy;

    float Share() const;

protected:
    void Start() override;
    void Update() override;

private:
    int startHp_ = 0;
};

}  // namespace game
