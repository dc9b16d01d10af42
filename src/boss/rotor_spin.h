#pragma once
// Turns its object about its own up axis at a steady rate: the helicopter's rotors.

#include "engine/core/component.h"

namespace game {

class RotorSpin : public engine::Component {
public:
    static void RegisterFields();

    float degreesPerSecond = 900;

protected:
    void Update() override;
};

}  // namespace game
