#pragma once
// Removes its object a fixed time after it appears: the life of a one-shot effect (a puff,
// sparks) placed in the scene.

#include "engine/core/component.h"

namespace game {

class TimedDestroy : public engine::Component {
public:
    static void RegisterFields();

    float seconds = 1;  // game time

protected:
    void Start() override;
};

}  // namespace game
