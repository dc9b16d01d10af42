#include "util/inside_unit_sphere.h"

#include <glm/geometric.hpp>

#include "engine/core/random.h"

namespace game {

engine::Vector3 InsideUnitSphere() {
    // Rejection from the enclosing cube: uniform, and on average under two tries.
    while (true) {
        const engine::Vector3 p{engine::Random::Range(-1.0f, 1.0f), engine::Random::Range(-1.0f, 1.0f),
                                engine::Random::Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace game
