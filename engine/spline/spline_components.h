#pragma once
// Makes the path follower nameable in templates.

namespace engine {

void RegisterSplineComponents();

}  // namespace engine
