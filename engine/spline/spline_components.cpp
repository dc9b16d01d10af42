/*
 * Registers the path and its follower together, so one call covers both components.
 */
#include "engine/spline/spline_components.h"

#include "engine/spline/path_follower.h"
#include "engine/spline/spline_path.h"

namespace engine {

void RegisterSplineComponents() {
    SplinePath::RegisterFields();
    PathFollower::RegisterFields();
}

}  // namespace engine
