/*
 * Moves an object along a SplinePath. The update chosen by updateMethod calls Advance, which turns
 * speed and time into a new percent, and Place then writes the position and rotation from the
 * path's sample there.
 */
#include "engine/spline/path_follower.h"

#include <algorithm>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/templates/component_registry.h"

namespace engine {

// Without a path the value is only stored, and the object moves at a later placement.
void PathFollower::SetPercent(double value) {
    percent = std::clamp(value, 0.0, 1.0);
    if (HasPath()) Place();
}

// A speed of zero counts as forward, so it is at the end only at percent 1.
bool PathFollower::AtEnd() const { return followSpeed >= 0 ? percent >= 1 : percent <= 0; }

void PathFollower::Start() {
    if (HasPath()) Place();
}

void PathFollower::Update() {
    if (updateMethod == FollowUpdate::Update) Advance(Time::deltaTime());
}

void PathFollower::FixedUpdate() {
    if (updateMethod == FollowUpdate::FixedUpdate) Advance(Time::deltaTime());
}

void PathFollower::RemapReferences(const CloneMap& map) { map.Remap(spline); }

void PathFollower::Advance(float seconds) {
    if (!follow || !HasPath()) return;
    // The step is a signed distance: speed -2 over 0.02 seconds travels 0.04 units back.
    percent = spline->Travel(percent, static_cast<double>(followSpeed) * static_cast<double>(seconds));
    Place();
}

void PathFollower::Place() {
    const SplineSample sample = spline->Evaluate(percent);
    Transform& t = transform();
    t.SetPosition(sample.position);
    if (applyRotation) t.LookAt(sample.position + sample.direction, sample.up);
}

void PathFollower::RegisterFields() {
    ComponentRegistry::RegisterEnum<FollowUpdate>(
        {{"Update", FollowUpdate::Update}, {"FixedUpdate", FollowUpdate::FixedUpdate}});
    ComponentRegistry::Register<PathFollower>("PathFollower")
        .Field("spline", &PathFollower::spline)
        .Field("follow", &PathFollower::follow)
        .Field("followSpeed", &PathFollower::followSpeed)
        .Field("percent", &PathFollower::percent)
        .Field("applyRotation", &PathFollower::applyRotation)
        .Field("updateMethod", &PathFollower::updateMethod);
}

}  // namespace engine
