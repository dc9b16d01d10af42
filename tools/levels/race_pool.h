#pragma once
// Many races at once: levels and seeds are independent, so each worker thread runs one
// game process after another until every race has run.

#include <cstddef>
#include <functional>
#include <vector>

#include "levels/race.h"

namespace game::levels {

// Called once per finished race, one call at a time: how many races are done so far,
// the race and its outcome.
using RaceFinished = std::function<void(size_t done, const RaceRequest& request, const RaceOutcome& outcome)>;

// The outcome of every request, in the requests' order, raced on `jobs` workers at once
// (at least one).
std::vector<RaceOutcome> RunRaces(const RaceGame& game, const std::vector<RaceRequest>& requests, int jobs,
                                  const RaceFinished& finished);

}  // namespace game::levels
