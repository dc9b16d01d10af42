#pragma once
// The shapes a MeshRenderer can take, by name for templates ("box", "sphere", ...), and
// the shared mesh of a shape: renderers with equal shape parameters get the very same
// MeshData, so the renderer draws them together in one instanced call.

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/render/mesh_data.h"

namespace engine {

enum class MeshShape { Box, Sphere, Cylinder, Cone, Capsule, Plane, Tube, Custom };

// Names the shapes for templates ("box", "sphere", ...); Custom is made in code only.
void RegisterMeshShapeNames();

// "box", "sphere", "cylinder", "cone", "capsule", "plane", "tube", "custom".
std::string_view MeshShapeName(MeshShape shape);
// std::invalid_argument naming the text and the known names for anything else.
MeshShape ParseMeshShape(std::string_view name);

// Everything a generated shape depends on.
struct ShapeParameters {
    MeshShape shape = MeshShape::Box;
    Vector3 size{1, 1, 1};      // box; the plane uses x and z
    float radius = 0.5f;        // sphere, cylinder, cone, capsule, tube
    float height = 1;           // cylinder, cone, capsule
    int segments = 16;          // round shapes: steps around
    std::vector<Vector3> path;  // tube
    bool insideOut = false;     // faces turned inwards (a tunnel seen from within)
    bool operator==(const ShapeParameters&) const = default;
};

// The one mesh of these parameters while anyone holds it. Bad parameters throw
// std::invalid_argument (as the generators do); Custom is not a generated shape.
std::shared_ptr<const MeshData> SharedShapeMesh(const ShapeParameters& parameters);

}  // namespace engine
