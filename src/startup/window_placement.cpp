/*
 * Turns a window's place, size and fullscreen state into one line of text and back, and keeps that
 * text in the preference store, where loading applies the same checks as parsing.
 */
#include "startup/window_placement.h"

#include <sstream>

#include "engine/platform/prefs.h"

namespace game {

std::string FormatWindowPlacement(const engine::WindowPlacement& place) {
    return std::to_string(place.x) + " " + std::to_string(place.y) + " " + std::to_string(place.width) + " " +
           std::to_string(place.height) + " " + (place.fullscreen ? "1" : "0");
}

std::optional<engine::WindowPlacement> ParseWindowPlacement(const std::string& text) {
    std::istringstream in(text);
    engine::WindowPlacement place;
    int fullscreen = 0;
    if (!(in >> place.x >> place.y >> place.width >> place.height >> fullscreen)) return std::nullopt;
    std::string rest;
    // Leftover text refuses the whole entry, such as the ".5" that remains of "10 20 800 600 1.5".
    if (in >> rest) return std::nullopt;
    // Negative x and y are accepted; only the size must be positive.
    if (place.width <= 0 || place.height <= 0 || (fullscreen != 0 && fullscreen != 1)) return std::nullopt;
    place.fullscreen = fullscreen == 1;
    return place;
}

std::optional<engine::WindowPlacement> LoadWindowPlacement() {
    return ParseWindowPlacement(engine::PlayerPrefs::GetString(kWindowPlacementKey));
}

void SaveWindowPlacement(const engine::WindowPlacement& place) {
    engine::PlayerPrefs::SetString(kWindowPlacementKey, FormatWindowPlacement(place));
}

}  // namespace game
