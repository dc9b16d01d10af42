#pragma once
// What stands around a track without touching the race, as one vertex-coloured mesh:
// trees along the far edge of the ground, rolling hills behind, mountains with snow on
// the horizon and clouds. The same seed always gives the same scenery, and the shared
// random generator is left alone.

#include <cstdint>

#include "engine/render/mesh_data.h"
#include "vehicle/track_layout.h"
#include "vehicle/track_mesh.h"

namespace game {

engine::MeshData BuildTrackScenery(const TrackLayout& layout, const TrackPalette& palette, uint32_t seed);

}  // namespace game
