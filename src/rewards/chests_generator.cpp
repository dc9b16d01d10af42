/*
 * Deals the prizes in rounds of 50, 300 and 150, three rounds for nine chests, then shuffles the
 * list.
 */
#include "rewards/chests_generator.h"

#include "util/array_extensions.h"

namespace game {

ChestsGenerator::ChestsGenerator() {
    _rewards.reserve(CHESTS);
    for (int round = 0; round < CHESTS / 3; ++round) {
        _rewards.push_back(_avaibles[0]);
        _rewards.push_back(_avaibles[2]);
        _rewards.push_back(_avaibles[1]);
    }
    Shuffle(_rewards);
}

}  // namespace game
