/*
 * Turns shape parameters into meshes and hands equal requests the same mesh object.
 * SharedShapeMesh first reduces the parameters to a canonical key, then looks for a living mesh
 * under that key, and only on a miss generates one, flips it if asked and remembers it. The cache
 * holds weak pointers, so the callers own the meshes. The name functions translate between shapes
 * and their template names through one table.
 */
#include "engine/render/mesh_shape.h"

#include <array>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/render/mesh_generators.h"
#include "engine/templates/component_registry.h"

namespace engine {
namespace {

// Both MeshShapeName and ParseMeshShape read this table, and its order is the order of names in
// the parse error.
constexpr std::array<std::pair<MeshShape, std::string_view>, 8> kNames{{
    {MeshShape::Box, "box"},
    {MeshShape::Sphere, "sphere"},
    {MeshShape::Cylinder, "cylinder"},
    {MeshShape::Cone, "cone"},
    {MeshShape::Capsule, "capsule"},
    {MeshShape::Plane, "plane"},
    {MeshShape::Tube, "tube"},
    {MeshShape::Custom, "custom"},
}};

MeshData Generate(const ShapeParameters& p) {
    // Rings follow the segment count so spheres and capsules stay round at any detail.
    const int rings = std::max(2, p.segments / 2);
    switch (p.shape) {
        case MeshShape::Box: return MakeBox(p.size);
        case MeshShape::Sphere: return MakeSphere(p.radius, p.segments, rings);
        case MeshShape::Cylinder: return MakeCylinder(p.radius, p.height, p.segments);
        case MeshShape::Cone: return MakeCone(p.radius, p.height, p.segments);
        // rings counts a whole sphere from top to bottom, so each cap takes half: 16 segments give
        // 8 rings and 4 per cap. The floors matter at low detail: 3 segments give 2 rings and 1
        // per cap.
        case MeshShape::Capsule: return MakeCapsule(p.radius, p.height, p.segments, std::max(1, rings / 2));
        case MeshShape::Plane: return MakePlane(p.size.x, p.size.z);
        case MeshShape::Tube: return MakeTube(p.path, p.radius, p.segments, false);
        // Leaves the switch to reach the throw below.
        case MeshShape::Custom: break;
    }
    throw std::invalid_argument("A custom mesh is set on the renderer, not generated.");
}

// Only the fields a shape uses tell meshes apart: a box is a box whatever its radius.
ShapeParameters Canonical(const ShapeParameters& p) {
    // Starts from the defaults, and fields the shape ignores keep them. Two boxes of equal size
    // with radius 0.5 and 2 therefore get equal keys and share a mesh. A generator that starts
    // using another field needs it copied here too, or different shapes would share one mesh.
    ShapeParameters key;
    key.shape = p.shape;
    key.insideOut = p.insideOut;
    switch (p.shape) {
        case MeshShape::Box: key.size = p.size; break;
        // MakePlane takes no y, so it is zeroed to keep it from splitting the cache.
        case MeshShape::Plane: key.size = {p.size.x, 0, p.size.z}; break;
        case MeshShape::Sphere: key.radius = p.radius; key.segments = p.segments; break;
        case MeshShape::Cylinder:
        case MeshShape::Cone:
        case MeshShape::Capsule:
            key.radius = p.radius;
            key.height = p.height;
            key.segments = p.segments;
            break;
        case MeshShape::Tube:
            key.radius = p.radius;
            key.segments = p.segments;
            key.path = p.path;
            break;
        case MeshShape::Custom: break;
    }
    return key;
}

// The weak pointer lets a mesh die with its last holder; the entry is then erased by the next
// SharedShapeMesh call.
struct CacheEntry {
    ShapeParameters parameters;
    std::weak_ptr<const MeshData> mesh;
};

}  // namespace

std::string_view MeshShapeName(MeshShape shape) {
    for (const auto& [value, name] : kNames) {
        if (value == shape) return name;
    }
    return "unknown";
}

MeshShape ParseMeshShape(std::string_view name) {
    std::string known;
    for (const auto& [value, text] : kNames) {
        if (text == name) return value;
        known += (known.empty() ? "" : ", ") + std::string(text);
    }
    throw std::invalid_argument("Unknown mesh shape \"" + std::string(name) + "\"; the shapes are " + known + ".");
}

std::shared_ptr<const MeshData> SharedShapeMesh(const ShapeParameters& parameters) {
    // Few distinct shapes exist at a time, so a short list searched in order is enough;
    // entries whose mesh nobody holds any more are dropped on the way.
    static std::vector<CacheEntry> cache;
    std::erase_if(cache, [](const CacheEntry& entry) { return entry.mesh.expired(); });
    ShapeParameters key = Canonical(parameters);
    for (const auto& entry : cache) {
        if (entry.parameters == key) {
            if (auto mesh = entry.mesh.lock()) return mesh;
        }
    }
    // Generated from the key, not from the caller's parameters, so the mesh depends on nothing the
    // key leaves out. If this throws, nothing has been added to the cache.
    MeshData generated = Generate(key);
    // Must happen before the mesh becomes const and shared. insideOut is part of the key, so the
    // flipped and unflipped meshes are separate entries.
    if (key.insideOut) FlipFaces(generated);
    auto mesh = std::make_shared<const MeshData>(std::move(generated));
    cache.push_back({std::move(key), mesh});
    return mesh;
}

void RegisterMeshShapeNames() {
    ComponentRegistry::RegisterEnum<MeshShape>({{"box", MeshShape::Box},
                                                {"sphere", MeshShape::Sphere},
                                                {"cylinder", MeshShape::Cylinder},
                                                {"cone", MeshShape::Cone},
                                                {"capsule", MeshShape::Capsule},
                                                {"plane", MeshShape::Plane},
                                                {"tube", MeshShape::Tube}});
}

}  // namespace engine
