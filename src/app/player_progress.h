#pragma once
// The player's way through the endless level series: how many levels were won, the
// current sequence of level ids and the position in it. Persisted in the save's
// progress record.
//
// Whether the tutorial is over is not stored: it is exactly "completed at least as many
// levels as the catalogue has tutorial levels", since every win counts and the tutorial
// ends with the win that reaches that number. Loading derives it from the count, so a
// player who restarts continues at the level they were on, inside the tutorial or after.

#include <cstdint>
#include <vector>

#include "engine/core/observable.h"
#include "generated/save_records.h"
#include "rewards/level_reward.h"
#include "save/i_persistent.h"

namespace game {

class PlayerProgress : public IPersistent {
public:
    // Reads the catalogue (GameSettings::Levels), which must be loaded by then.
    PlayerProgress();

    const engine::Observable<bool>& TutorialIsOver() const { return _tutorialIsOver; }

    // The id of the current level; std::out_of_range when there is none (before Load).
    uint32_t LevelId() const;
    // Levels won so far.
    uint32_t Level() const { return _completed; }
    uint32_t PositionInSequence() const { return _positionInSequence; }
    const std::vector<uint32_t>& Sequence() const { return _sequence; }
    // The level-reward bar's item and progress, saved with the progress.
    game::LevelReward& LevelReward() { return _levelReward; }

    // One more level won: moves to the next level, replacing the sequence when it ends.
    void IncLevel();
    // Moves past the current level without counting a win (it cannot be built): to the
    // next level of the sequence, or a new sequence when it ends. Inside the tutorial and
    // the default part the position follows from the wins, so a restart tries it again.
    void SkipLevel();
    // Puts the progress at a catalogue level as though the player had just reached it: in
    // the tutorial or the default sequence, at its place there with the wins that lead to
    // it; any other level past the default part, in a sequence of that level alone. A
    // restart resumes there. std::out_of_range naming the id when the catalogue lacks it.
    void JumpTo(uint32_t levelId);

    void Load(const DataGame& data) override;
    void Save(DataGame& data) override;

private:
    // Takes the wins and, past the default part, the saved sequence and position; inside
    // the tutorial or the default part both follow from the wins alone.
    void Resume(uint32_t completed, std::vector<uint32_t> sequence, uint32_t position);
    bool SequenceMustBeDefault() const;
    void StartRandomSequence();
    void FinishTutorial();

    engine::Observable<bool> _tutorialIsOver;
    uint32_t _completed = 0;
    uint32_t _positionInSequence = 0;
    std::vector<uint32_t> _sequence;
    game::LevelReward _levelReward;
};

}  // namespace game
