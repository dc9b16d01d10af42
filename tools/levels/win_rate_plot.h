#pragma once
// The report's picture: one curve per bot profile of its win rate (0 to 100%, up) against
// the catalogue's levels (along, in catalogue order, tutorial levels on a shaded band),
// with axes, labels and a legend; drawn on the CPU with the UI's own rasterizer and font.

#include "engine/render/image.h"
#include "levels/win_rates.h"

namespace game::levels {

inline constexpr int kPlotWidth = 960;
inline constexpr int kPlotHeight = 540;

engine::RgbaImage DrawWinRatePlot(const WinRateTable& table);

}  // namespace game::levels
