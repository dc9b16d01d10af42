/*
 * Tracks wins and the place in the current level sequence, and rebuilds both from a save. IncLevel
 * and SkipLevel move forward, going through FinishTutorial when the tutorial runs out and
 * StartRandomSequence when a sequence does. Load and JumpTo both end in Resume, which decides from
 * the win count whether the tutorial, the default sequence or a stored sequence applies. The level
 * catalogue must be loaded before any of this runs.
 */
#include "app/player_progress.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/game_settings.h"
#include "app/level_settings.h"
#include "app/sequence_builder.h"

namespace game {

namespace {

uint32_t TutorialLength() { return static_cast<uint32_t>(GameSettings::RequireLevels().TutorialLenght()); }

}  // namespace

PlayerProgress::PlayerProgress() : _tutorialIsOver(!GameSettings::RequireLevels().HasTutorial()) {}

uint32_t PlayerProgress::LevelId() const {
    if (_positionInSequence >= _sequence.size()) {
        throw std::out_of_range("PlayerProgress.LevelId: position " + std::to_string(_positionInSequence) +
                                " of a sequence of " + std::to_string(_sequence.size()));
    }
    return _sequence[_positionInSequence];
}

void PlayerProgress::IncLevel() {
    ++_completed;
    if (_tutorialIsOver.Value()) {
        ++_positionInSequence;
        if (_positionInSequence >= _sequence.size()) StartRandomSequence();
        return;
    }
    // With three tutorial levels, the first two wins only advance the position; the third ends the
    // tutorial.
    if (_completed >= TutorialLength()) {
        FinishTutorial();
    } else {
        ++_positionInSequence;
    }
}

void PlayerProgress::SkipLevel() {
    ++_positionInSequence;
    // Past the tutorial's levels the tutorial is over, though not every one was won:
    // otherwise the next win would end it and start the default sequence over.
    if (!_tutorialIsOver.Value() && _positionInSequence >= TutorialLength()) {
        FinishTutorial();
        return;
    }
    if (_positionInSequence >= _sequence.size()) StartRandomSequence();
}

void PlayerProgress::FinishTutorial() {
    for (const LevelData& level : GameSettings::RequireLevels().GetAll()) {
        if (level.Type() != EnumLevelType::TUTORIAL) continue;
        const auto found = std::ranges::find(_sequence, level.ID());
        // Only the first match is erased, so a tutorial id that the default sequence repeats stays
        // there.
        if (found != _sequence.end()) _sequence.erase(found);
    }
    _positionInSequence = 0;
    // Without a default sequence nothing is left: random sequences start at once.
    if (_sequence.empty()) StartRandomSequence();
    _tutorialIsOver.SetValue(true);
}

void PlayerProgress::StartRandomSequence() {
    _sequence = SequenceBuilder::BuildByPattern(GameSettings::RequireLevels().GetRandomPattern());
    _positionInSequence = 0;
}

// With 3 tutorial and 10 default levels this holds for 0 to 12 wins; from 13 on the stored
// sequence counts.
bool PlayerProgress::SequenceMustBeDefault() const {
    const auto& levels = GameSettings::RequireLevels();
    return _completed < TutorialLength() + levels.DefaultSequence().size();
}

void PlayerProgress::Load(const DataGame& data) {
    const DataProgress& saved = data.progress;
    _levelReward = game::LevelReward(saved.levelReward);
    // A save without a sequence passes an empty one, which makes Resume draw a random sequence
    // once the default part is over.
    Resume(saved.completed, saved.sequence ? *saved.sequence : std::vector<uint32_t>{}, saved.position);
}

void PlayerProgress::JumpTo(uint32_t levelId) {
    const LevelSettings& levels = GameSettings::RequireLevels();
    if (!levels.Find(levelId)) {
        throw std::out_of_range("PlayerProgress.JumpTo: the catalogue has no level " + std::to_string(levelId));
    }
    const std::vector<uint32_t> opening = SequenceBuilder::BuildDefaultWithTutorial();
    const auto place = std::ranges::find(opening, levelId);
    if (place != opening.end()) {
        // The index doubles as the number of wins before that level, so Resume derives the
        // position from it. An id that occurs twice resolves to its first place.
        Resume(static_cast<uint32_t>(place - opening.begin()), {}, 0);
    } else {
        // This count lies just past the default part, so Resume keeps the one-level sequence; the
        // next win then runs off its end and draws a random one.
        Resume(static_cast<uint32_t>(opening.size()), {levelId}, 0);
    }
}

void PlayerProgress::Resume(uint32_t completed, std::vector<uint32_t> sequence, uint32_t position) {
    _completed = completed;
    _sequence = std::move(sequence);
    const bool tutorialIsOver = _completed >= TutorialLength();

    if (!SequenceMustBeDefault()) {
        // A stored position outside its sequence, which includes any position in an empty one, is
        // replaced by a fresh random sequence.
        if (position < _sequence.size()) {
            _positionInSequence = position;
        } else {
            StartRandomSequence();
        }
    } else if (tutorialIsOver) {
        // Inside the default sequence: one position per level won after the tutorial.
        _sequence = SequenceBuilder::BuildDefault();
        // With 3 tutorial levels and 7 wins the position is 4. This branch is reached only while
        // wins are below tutorial plus default, so the default sequence cannot be empty here.
        _positionInSequence = (_completed - TutorialLength()) % static_cast<uint32_t>(_sequence.size());
    } else {
        // Inside the tutorial, where the position equals the levels won.
        _sequence = SequenceBuilder::BuildDefaultWithTutorial();
        _positionInSequence = _completed;
    }
    // Announced last, so that whoever hears it finds the level it leads to.
    _tutorialIsOver.SetValue(tutorialIsOver);
}

void PlayerProgress::Save(DataGame& data) {
    data.progress.completed = _completed;
    data.progress.sequence = _sequence;
    data.progress.position = _positionInSequence;
    data.progress.levelReward = _levelReward.ToData();
}

}  // namespace game
