#include "engine/spline/spline_components.h"

#include "engine/spline/path_follower.h"

namespace engine {

void RegisterSplineComponents() { PathFollower::RegisterFields(); }

}  // namespace engine
