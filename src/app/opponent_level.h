#pragma once
// A race against one opponent: the opponent follows its path from the start signal, and
// the first of the two to reach the finish decides the level.

#include "app/level.h"
#include "engine/spline/path_follower.h"

namespace game {

class RaceLeaderPresenter;

// What templates set on an OpponentLevel. Its copy constructor copies all of it at once
// and none of the running state.
struct OpponentLevelFields {
    // Authored in the level template.
    engine::Ref<engine::PathFollower> _opponent;
    engine::Ref<engine::GameObject> _finishObject;
};

class OpponentLevel : public Level, public OpponentLevelFields {
public:
    static void RegisterFields();

    OpponentLevel() = default;
    OpponentLevel(const OpponentLevel& other) : Level(other), OpponentLevelFields(other) {}

    LevelType Type() const override { return LevelType::RACE; }
    void Init() override;
    void Victory() override;

    engine::PathFollower* Opponent() const { return _opponent.Get(); }
    engine::Vector3 FinishPosition() const;

    // How far along the track the player (or the opponent) is, 0 at the player's start x
    // and 1 at the finish x; only the world x axis counts.
    float CalculatePlayerProgress() const;
    float CalculateOpponentProgress() const;

protected:
    void PrePlayAction() override;
    void OnStartRace() override;

private:
    float ProgressOf(const engine::GameObject* racer) const;

    engine::Ref<RaceLeaderPresenter> _leader;
};

}  // namespace game
