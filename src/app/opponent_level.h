#pragma once
// A race against one opponent: the opponent follows its path from the start signal, and
// the first of the two to reach the finish decides the level.

#include "app/level.h"
#include "engine/spline/path_follower.h"

namespace game {

class RaceLeaderPresenter;

class OpponentLevel : public Level {
public:
    static void RegisterFields();

    // Authored in the level template.
    engine::Ref<engine::PathFollower> _opponent;
    engine::Ref<engine::GameObject> _finishObject;

    OpponentLevel() = default;
    OpponentLevel(const OpponentLevel& other)
        : Level(other), _opponent(other._opponent), _finishObject(other._finishObject) {}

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
