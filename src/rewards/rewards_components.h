#pragma once
// Makes the reward sections and their buttons nameable in templates.

namespace game {

void RegisterRewardComponents();

}  // namespace game
