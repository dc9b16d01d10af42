#include "camera/track_framing.h"

#include "engine/cameras/virtual_camera.h"
#include "engine/core/errors.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"
#include "util/ground_below.h"

namespace game {
namespace {

// The ground is looked for from this far above the target, so ground the target has sunk
// into a little (a car on a slope) is still the ground below it.
constexpr float kProbeLift = 1;

}  // namespace

void TrackFraming::Awake() {
    camera_ = GetComponent<engine::VirtualCamera>();
    if (!camera_) {
        throw engine::NullReferenceException("TrackFraming on " + gameObject()->name() + " has no VirtualCamera");
    }
}

void TrackFraming::OnDisable() { Forget(); }

void TrackFraming::Forget() {
    if (camera_) camera_->framingShift = {0, 0, 0};
    framed_ = {};
    shift_ = {0, 0, 0};
}

engine::Vector3 TrackFraming::ShiftFor(float height) const {
    // Back along the line of sight, so the view widens around the point it looks at.
    const engine::Vector3 sight = camera_->followOffset - camera_->lookAtOffset;
    const engine::Vector3 away = glm::length(sight) > 0 ? glm::normalize(sight) : engine::Vector3{0, 0, 0};
    return engine::Vector3{0, -groundShare * height, 0} + away * (backOffPerHeight * height);
}

void TrackFraming::Update() {
    engine::GameObject* target = camera_->follow.Get();
    if (!target) {
        Forget();
        return;
    }
    engine::Vector3 goal = shift_;  // with no ground in reach the framing stays as it is
    const engine::Vector3 at = target->transform().position();
    engine::RaycastHit ground;
    if (RaycastDownFrom(at, kProbeLift, groundReach, groundMask, ground)) {
        goal = ShiftFor(at.y - ground.point.y);
    }
    if (framed_.Get() == target) {
        shift_ = engine::MoveTowards(shift_, goal, shiftSpeed * engine::Time::deltaTime());
    } else {
        shift_ = goal;
        framed_ = target;
    }
    camera_->framingShift = shift_;
}

void TrackFraming::RegisterFields() {
    engine::ComponentRegistry::Register<TrackFraming>("TrackFraming")
        .Field("groundMask", &TrackFraming::groundMask)
        .Field("groundReach", &TrackFraming::groundReach)
        .Field("groundShare", &TrackFraming::groundShare)
        .Field("backOffPerHeight", &TrackFraming::backOffPerHeight)
        .Field("shiftSpeed", &TrackFraming::shiftSpeed);
}

}  // namespace game
