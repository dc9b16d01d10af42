#pragma once
// How strongly one member of a camera target group pulls the group's centre, and how much
// room it needs around it.

namespace game {

class CameraGroupTargetParameters {
public:
    CameraGroupTargetParameters() = default;
    CameraGroupTargetParameters(float weight, float radius) : weight_(weight), radius_(radius) {}

    float Weight() const { return weight_; }
    float Radius() const { return radius_; }

private:
    float weight_ = 1;
    float radius_ = 1;
};

}  // namespace game
