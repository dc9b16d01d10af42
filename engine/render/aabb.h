#pragma once
// An axis-aligned box that encloses geometry: mesh extents for culling and for finding
// the ground under a blob shadow.

#include <algorithm>
#include <limits>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct Aabb {
    Vector3 min{std::numeric_limits<float>::max()};
    Vector3 max{std::numeric_limits<float>::lowest()};

    bool empty() const { return min.x > max.x; }
    Vector3 center() const { return (min + max) * 0.5f; }
    Vector3 extents() const { return (max - min) * 0.5f; }
    void Encapsulate(const Vector3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }

    static Aabb Of(const std::vector<Vector3>& points) {
        Aabb box;
        for (const auto& p : points) box.Encapsulate(p);
        return box;
    }
    // The box around this one after transform (its eight corners moved).
    Aabb Transformed(const Matrix4& transform) const {
        Aabb out;
        if (empty()) return out;
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 p{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z};
            out.Encapsulate(Vector3(transform * Vector4(p, 1.0f)));
        }
        return out;
    }
};

}  // namespace engine
