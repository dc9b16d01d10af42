#pragma once
// The look of a track as vertex-coloured meshes: grass-topped ground with a road and its
// edge lines, strata on the soil faces the camera sees, rocky pits, earth mounds, rock
// ceilings with stalactites and a chequered finish gate, all opaque in one mesh; the near
// part of the mounds in a second mesh that is drawn see-through.

#include "engine/core/math.h"
#include "engine/render/mesh_data.h"
#include "vehicle/track_layout.h"

namespace game {

struct TrackPalette {
    engine::Color grass{0.36f, 0.72f, 0.30f, 1};
    engine::Color soil{0.55f, 0.36f, 0.22f, 1};
    engine::Color road{0.30f, 0.31f, 0.35f, 1};
    engine::Color line{0.96f, 0.96f, 0.92f, 1};
    engine::Color earth{0.72f, 0.46f, 0.24f, 1};  // dig mounds
    engine::Color rock{0.46f, 0.46f, 0.52f, 1};   // pits and ceilings
};

// Everything opaque; of each mound only its back wall, its grass and its crown. The gate
// stands at the finish unless the track has none (a boss level's track runs on).
engine::MeshData BuildTrackMesh(const TrackLayout& layout, const TrackPalette& palette, bool finishGate = true);
// The near part of each mound, over the lanes, to be drawn see-through: a vehicle drilling
// through a mound stays in sight instead of vanishing into the earth.
engine::MeshData BuildMoundFronts(const TrackLayout& layout, const TrackPalette& palette);

// A colour made lighter (amount > 0) or darker (amount < 0), alpha kept.
engine::Color Shade(const engine::Color& color, float amount);

}  // namespace game
