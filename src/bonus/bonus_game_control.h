#pragma once
// The bonus run's steering: the vehicle follows the player's finger along the road (the
// point under the pointer at the vehicle's depth), at most `speed` units a second and
// within minX..maxX; the left and right arrow keys (or A and D) move it too, never off
// the screen. Switched on by Control::set2().

#include "engine/core/component.h"
#include "vehicle/drag_gesture.h"

namespace game {

struct BonusGameControlFields {
    float speed = 12;
    float minX = -1000;
    float maxX = 1000;
};

class BonusGameControl : public engine::Component, public BonusGameControlFields {
public:
    static void RegisterFields();

    BonusGameControl() = default;
    BonusGameControl(const BonusGameControl& other) : Component(other), BonusGameControlFields(other) {}

    float TargetX() const { return targetX_; }

protected:
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;

private:
    DragGesture gesture_;
    float targetX_ = 0;
};

}  // namespace game
