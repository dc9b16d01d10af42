#pragma once
// The bonus stage's steering hint: `hint` (a finger) slides from the `left` arrow to the
// `right` one and back, one way every `time` seconds of real time.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class TrainingAnimation : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::GameObject> hint;
    engine::Ref<engine::GameObject> left;
    engine::Ref<engine::GameObject> right;
    float time = 1;

protected:
    void Update() override;

private:
    float elapsed_ = 0;
};

}  // namespace game
