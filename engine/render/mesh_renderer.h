#pragma once
// Draws a mesh on its object: a generated shape described by plain fields (so a template
// sets "shape": "cylinder", "radius": 0.3, "color": ...) or a mesh made in code. Models
// are composed in templates from child objects, each with its own renderer, placement and
// colour. A colour with alpha below 1 is drawn see-through.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/render/aabb.h"
#include "engine/render/mesh_shape.h"

namespace engine {

class MeshRenderer : public Component {
public:
    static void RegisterFields();

    // --- shape ---
    MeshShape shape = MeshShape::Box;
    Vector3 size{1, 1, 1};
    float radius = 0.5f;
    float height = 1;
    int segments = 16;
    std::vector<Vector3> path;
    bool insideOut = false;
    // --- material ---
    Color color;
    bool lit = true;              // off: the colour as it is, without light or shade
    bool receiveShadows = true;   // blob shadows may lie on it

    static const std::vector<MeshRenderer*>& all();

    // Draws a mesh made in code; the shape becomes Custom. Null draws nothing.
    void SetMesh(std::shared_ptr<const MeshData> mesh);
    // The mesh drawn, built from the fields on first use and again whenever they change.
    // Null when the fields describe no valid mesh: the reason is logged once per change.
    const std::shared_ptr<const MeshData>& sharedMesh();
    // The mesh's extents in its own space, and in the world; empty without a mesh.
    const Aabb& localBounds();
    Aabb bounds();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool BuiltFromCurrentFields() const;
    void Rebuild();

    ShapeParameters built_;
    bool hasBuilt_ = false;
    std::shared_ptr<const MeshData> mesh_;
    Aabb localBounds_;
};

}  // namespace engine
