#pragma once
// The bonus stage's progress bar: how far the vehicle (`player`) has come from `start` to
// `end` along x, shown on `slider` as 0..1.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class Slider;
}

namespace game {

class SliderScript : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::Slider> slider;
    engine::Ref<engine::GameObject> start;
    engine::Ref<engine::GameObject> end;
    engine::Ref<engine::GameObject> player;

    // 0 at start, 1 at end, clamped; 0 when the two are at the same x.
    float Progress() const;

protected:
    void Start() override;
    void Update() override;
};

}  // namespace game
