/*
 * Holds two independent ways to set a container moving. ContainerTriger only switches the follow
 * flag of a path follower found on its parent, and the follower does the moving. ContainerMove
 * does its own moving in FixedUpdate once isStart is set, with position and rotation advancing
 * separately, so either may finish first.
 */
#include "vehicle/moving_container.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/templates/component_registry.h"
#include "util/game_object_extensions.h"
#include "util/vehicle_layers.h"
#include "vehicle/player_control.h"

namespace game {
namespace {

// Closer than this counts as arrived: the object stays where it is and is not snapped onto the
// target.
constexpr float kAtTargetWithin = 0.1f;

}  // namespace

void ContainerTriger::Start() {
    if (engine::Transform* parent = transform().parent()) cont = parent->gameObject()->GetComponent<engine::PathFollower>();
    if (engine::GameObject* found = FindLevelPlayer(transform())) {
        player = found;
        control = found->GetComponent<PlayerControl>();
    }
}

void ContainerTriger::OnTriggerEnter(engine::Collider& other) {
    // cont stays empty when there is no parent or it has no path follower, and the touch then does
    // nothing.
    if (IsVehicleLayer(other.gameObject()->layer()) && cont) cont->follow = true;
}

void ContainerTriger::StopFollow() {
    if (cont) cont->follow = false;
}

engine::Vector3 ContainerMove::TargetPos() const {
    // Without a target the object's own position is returned, so the distance is 0 and it stays
    // put.
    return targetPos ? targetPos->transform().position() : transform().position();
}

void ContainerMove::FixedUpdate() {
    if (!isStart) return;
    // Read again on each step, so a target that moves is followed.
    const engine::Vector3 target = TargetPos();
    engine::Transform& self = transform();
    if (glm::length(target - self.position()) > kAtTargetWithin) {
        self.SetPosition(engine::MoveTowards(self.position(), target, speed * engine::Time::fixedDeltaTime()));
    }
    if (rotation) {
        // The blend starts from the current rotation, not the first one, so each step covers a
        // growing share of what is left. From 0 at a rotateSpeed of 0.5, the share reaches 1 after
        // 2 seconds and the target rotation is then met exactly.
        self.SetRotation(glm::slerp(self.rotation(), RotTarget(), std::min(rotate, 1.0f)));
        rotate += rotateSpeed * engine::Time::fixedDeltaTime();
    }
}

void ContainerTriger::RegisterFields() {
    engine::ComponentRegistry::Register<ContainerTriger>("ContainerTriger").Field("changeParent", &ContainerTriger::changeParent);
}

void ContainerMove::RegisterFields() {
    engine::ComponentRegistry::Register<ContainerMove>("ContainerMove")
        .Field("isStart", &ContainerMove::isStart)
        .Field("speed", &ContainerMove::speed)
        .Field("rotate", &ContainerMove::rotate)
        .Field("rotateSpeed", &ContainerMove::rotateSpeed)
        .Field("targetPos", &ContainerMove::targetPos)
        .Field("rotation", &ContainerMove::rotation)
        .Field("targetRot", &ContainerMove::targetRot);
}

}  // namespace game
