#pragma once
// Makes the services' components and sound recipes known to templates and resources.

namespace game {

void RegisterServicesComponents();

}  // namespace game
