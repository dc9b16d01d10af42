#pragma once
// Keeps the ground in a virtual camera's view while its follow target flies: it finds the
// ground straight below the target and shifts the camera's goals (framingShift) down
// toward it by a share of the height and back along the line of sight, so a climb widens
// the view instead of carrying the track out of it. The shift moves at a limited
// speed, so a pit edge passing below eases the view over instead of jerking it. Sits on
// the virtual camera's own object.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/physics/layer_mask.h"

namespace engine {
class GameObject;
class VirtualCamera;
}  // namespace engine

namespace game {

// What templates set on a TrackFraming. Its copy constructor copies all of it at once and
// none of the running state.
struct TrackFramingFields {
    engine::LayerMask groundMask;  // what counts as the ground below
    float groundReach = 60;        // the deepest ground looked for below the target
    float groundShare = 0.5f;      // how far the view comes down toward the ground, 0..1
    float backOffPerHeight = 0.5f; // how far the camera moves back per unit of height
    float shiftSpeed = 10;         // the most the shift moves, units a second
};

class TrackFraming : public engine::Component, public TrackFramingFields {
public:
    static void RegisterFields();

    TrackFraming() = default;
    TrackFraming(const TrackFraming& other) : Component(other), TrackFramingFields(other) {}

    // The shift handed to the camera last.
    const engine::Vector3& Shift() const { return shift_; }

protected:
    void Awake() override;
    void OnDisable() override;
    void Update() override;

private:
    // Frames nothing: the camera's goals are its own again, and the next target is cut to.
    void Forget();
    // Where the shift heads for a target at this height above the ground.
    engine::Vector3 ShiftFor(float height) const;

    engine::Ref<engine::VirtualCamera> camera_;
    engine::Ref<engine::GameObject> framed_;  // the target shift_ was worked out for
    engine::Vector3 shift_{0, 0, 0};
};

}  // namespace game
