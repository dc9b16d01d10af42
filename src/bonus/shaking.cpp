/*
 * Offsets are measured from the position saved in Start, not from the last frame's, so the jitter
 * never builds up into a drift.
 */
#include "bonus/shaking.h"

#include <glm/geometric.hpp>

#include "engine/core/random.h"
#include "engine/templates/component_registry.h"
#include "util/inside_unit_sphere.h"

namespace game {

void Shaking::Start() {
    origin_ = transform().localPosition();
    started_ = true;
}

void Shaking::Update() {
    engine::Vector3 direction = InsideUnitSphere();
    // A zero sample has no direction to normalize, so the x axis stands in.
    if (glm::length(direction) <= 0) direction = {1, 0, 0};
    transform().SetLocalPosition(origin_ + glm::normalize(direction) * engine::Random::Range(min, max));
}

// Stopped, it stands where it began.
void Shaking::OnDisable() {
    // Before Start, `origin_` is still zero, and restoring it would move the object to its
    // parent's origin.
    if (started_) transform().SetLocalPosition(origin_);
}

void Shaking::RegisterFields() {
    engine::ComponentRegistry::Register<Shaking>("Shaking").Field("min", &Shaking::min).Field("max", &Shaking::max);
}

}  // namespace game
