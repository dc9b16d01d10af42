/*
 * Keeps a list of weighted members and derives a centre and an enclosing radius from it on demand,
 * with nothing cached. Members whose object is gone or whose weight is 0 stay in the list but are
 * skipped by the calculations.
 */
#include "engine/cameras/target_group.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/core/clone_map.h"
#include "engine/core/game_object.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

bool Counts(const TargetGroupMember& member) { return member.target && member.weight > 0.0f; }

void CheckAmount(const char* name, float value) {
    // The finite test is needed for NaN, which would pass the comparison with 0.
    if (!std::isfinite(value) || value < 0.0f) {
        throw std::invalid_argument(std::string(name) + ": must be a finite number of 0 or more, got " +
                                    std::to_string(value) + ".");
    }
}

}  // namespace

void TargetGroup::AddMember(GameObject* target, float weight, float radius) {
    if (!target) throw std::invalid_argument("target: a target group member needs an object.");
    CheckAmount("weight", weight);
    CheckAmount("radius", radius);
    // Reached only after the checks, so a rejected member leaves the list unchanged. Duplicates
    // are not looked for: an object added twice pulls twice.
    members_.push_back({target, weight, radius});
}

bool TargetGroup::IsEmpty() const { return std::none_of(members_.begin(), members_.end(), Counts); }

Vector3 TargetGroup::Centre() const {
    Vector3 sum{0, 0, 0};
    float totalWeight = 0;
    for (const TargetGroupMember& member : members_) {
        if (!Counts(member)) continue;
        sum += member.target->transform().position() * member.weight;
        totalWeight += member.weight;
    }
    // Weights 1 and 3 at x = 0 and x = 4 give 12 / 4 = 3.
    return totalWeight > 0.0f ? sum / totalWeight : transform().position();
}

float TargetGroup::Radius() const {
    const Vector3 centre = Centre();
    float radius = 0;
    for (const TargetGroupMember& member : members_) {
        if (!Counts(member)) continue;
        // Weight decides only whether a member counts here, not how far it reaches. With the
        // centre at x = 3, members at 0 and 4 with radius 1 reach 4 and 2, so the result is 4.
        radius = std::max(radius, glm::distance(member.target->transform().position(), centre) + member.radius);
    }
    return radius;
}

void TargetGroup::RemapReferences(const CloneMap& map) {
    for (TargetGroupMember& member : members_) map.Remap(member.target);
}

void TargetGroup::MoveToCentre() {
    if (!IsEmpty()) transform().SetPosition(Centre());
}

void TargetGroup::RegisterFields() {
    // Its members are given in code, not in templates.
    ComponentRegistry::Register<TargetGroup>("TargetGroup");
}

}  // namespace engine
