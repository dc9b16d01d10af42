#pragma once
// Makes the track's components nameable in level templates.

namespace game {

void RegisterTrackComponents();

}  // namespace game
