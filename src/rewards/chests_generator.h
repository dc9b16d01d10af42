#pragma once
// The prizes of the chest room: nine chests, three of each prize, in a fresh random order
// every time a room is dealt.

#include <array>
#include <vector>

namespace game {

class ChestsGenerator {
public:
    static constexpr std::array<int, 3> _avaibles{50, 150, 300};
    static constexpr int CHESTS = 9;

    ChestsGenerator();

    const std::vector<int>& Rewards() const { return _rewards; }

private:
    std::vector<int> _rewards;
};

}  // namespace game
