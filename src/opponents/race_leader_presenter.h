#pragma once
// The crown over whichever racer is ahead: it spins over the player or the opponent
// until one of them reaches the finish.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace game {

class OpponentLevel;

class RaceLeaderPresenter : public engine::Component {
public:
    static void RegisterFields();

    static constexpr const char* CROWN_PATH = "Objects/Crown/Crown";
    static constexpr const char* CROWN_ANCHOR = "CrownPos";
    static constexpr float SPIN_DEGREES_PER_SECOND = 60;

    // Takes the racers' crown anchors and creates the crown, hidden.
    void Init(OpponentLevel* level);
    // Starts moving the crown between the racers; nothing when the level has no opponent.
    void Launch();

    engine::GameObject* Crown() const { return _view.Get(); }

private:
    engine::Routine WorkRoutine();

    engine::Ref<engine::GameObject> _view;
    engine::Ref<OpponentLevel> _playerLevel;
    engine::Ref<engine::GameObject> _opponetCrownPos;
    engine::Ref<engine::GameObject> _playerCrownPos;
};

}  // namespace game
