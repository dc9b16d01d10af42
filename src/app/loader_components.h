#pragma once
// Makes the loading screen's components nameable in templates.

namespace game {

void RegisterLoaderComponents();

}  // namespace game
