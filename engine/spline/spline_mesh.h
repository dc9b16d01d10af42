#pragma once
// Builds a mesh by sweeping cross-sections along a spline path, one channel per
// cross-section. The mesh covers the stretch of the path from clipFrom to clipTo (percent,
// 0..1), cut into `count` segments of even length per channel. It is rebuilt, at the end
// of a frame or when read, whenever the path, the settings or the placement of either
// object has changed; its vertices are in this object's local space.

#include <cstdint>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/mesh_data.h"
#include "engine/spline/spline_path.h"

namespace engine {

struct MeshChannel {
    // The cross-section in the path's plane at each point: x to the right of the way
    // forward, y up. The side to the right of the outline's direction of travel faces out.
    std::vector<Vector2> profile;
    bool closed = true;  // the last profile point joins the first (a tube)
    int count = 10;      // segments along the path; none below 1
    bool operator==(const MeshChannel&) const = default;
};

class SplineMesh : public Component {
public:
    SplineMesh() = default;
    SplineMesh(const SplineMesh&) = default;

    Ref<SplinePath> spline;
    double clipFrom = 0;
    double clipTo = 1;
    std::vector<MeshChannel> channels;

    MeshChannel& GetChannel(int index);  // std::out_of_range outside the channels

    // The mesh as the path and settings are now.
    const MeshData& mesh();
    // Goes up by one at every rebuild, so whoever uploads the mesh knows when to.
    uint64_t meshVersion() const { return meshVersion_; }
    void Rebuild();

protected:
    void LateUpdate() override;
    void RemapReferences(const CloneMap& map) override;

private:
    // What the mesh was last built from.
    struct Inputs {
        const SplinePath* spline = nullptr;
        uint64_t splineVersion = 0;
        Matrix4 toLocal{1.0f};
        double clipFrom = 0;
        double clipTo = 1;
        std::vector<MeshChannel> channels;
    };

    bool Stale() const;
    void Sweep(const SplinePath& path, const MeshChannel& channel, double fromDistance, double toDistance,
               const Matrix4& toLocal);

    MeshData mesh_;
    Inputs built_;
    bool everBuilt_ = false;
    uint64_t meshVersion_ = 0;
};

}  // namespace engine
