#pragma once

namespace game {

// Names the market's screen pieces and windows for templates.
void RegisterMarketComponents();

}  // namespace game
