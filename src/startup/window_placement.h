#pragma once
// Where the player left the game's window: its place, size and fullscreen state, kept in
// the preference store under "window_placement" as "x y width height fullscreen", so the
// next run opens the window there again.

#include <optional>
#include <string>

#include "engine/window/window.h"

namespace game {

inline constexpr const char* kWindowPlacementKey = "window_placement";

std::string FormatWindowPlacement(const engine::WindowPlacement& place);
// Empty for a text that is not five whole numbers with a positive size.
std::optional<engine::WindowPlacement> ParseWindowPlacement(const std::string& text);

// From and to the open preference store; a damaged entry reads as none.
std::optional<engine::WindowPlacement> LoadWindowPlacement();
void SaveWindowPlacement(const engine::WindowPlacement& place);

}  // namespace game
