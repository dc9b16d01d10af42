// The player's progress through the level series: advancing on wins, the end of the
// tutorial, random sequences once a sequence ends, and resuming after a restart at the
// level the player was on.

#include "app/player_progress.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "support/meta_fixture.h"

namespace game::meta_test {
namespace {

using enum EnumLevelType;

// Five levels without a tutorial, the default sequence 3, 1, 2, random sequences of two.
ConfGameLevels FiveLevels() {
    // Levels 4 and 5 are absent from the default sequence, so a record holding {4, 5} stands for a
    // random sequence.
    return CatalogueOf({LevelOf(1, COMMON), LevelOf(2, COMMON), LevelOf(3, COMMON), LevelOf(4, COMMON),
                        LevelOf(5, COMMON)},
                       {3, 1, 2}, {PatternOf({COMMON, COMMON})});
}

// Sets only the three fields that place the player in the series; the rest of the record keeps its
// defaults.
DataGame RecordOf(uint32_t completed, uint32_t position, std::vector<uint32_t> sequence) {
    DataGame data;
    data.progress.completed = completed;
    data.progress.position = position;
    data.progress.sequence = std::move(sequence);
    return data;
}

// What a restart does: the progress written into a record, a new progress loaded from it.
std::unique_ptr<PlayerProgress> Restarted(PlayerProgress& before) {
    // The new progress sees nothing but what Save wrote into this record, so state that Save
    // leaves out shows up as a difference after the restart.
    DataGame record;
    before.Save(record);
    auto after = std::make_unique<PlayerProgress>();
    after->Load(record);
    return after;
}

// Each test loads a catalogue before it makes a PlayerProgress, as the constructor throws without
// one. LoadSettings without arguments gives tutorial levels 1 and 2, the default sequence 5, 3, 4,
// and random sequences of three levels.
class PlayerProgressTest : public MetaTest {};

TEST_F(PlayerProgressTest, WithoutTutorialTheDefaultSequenceComesFirstThenRandomOnes) {
    LoadSettings(FiveLevels());
    struct Case {
        uint32_t completed;
        uint32_t levelId;
    };
    // Inside the default part the number of completed levels picks the place in 3, 1, 2: after 2
    // wins it is the third entry, level 2. The empty saved sequence does not matter there.
    for (const Case c : {Case{0, 3}, Case{1, 1}, Case{2, 2}}) {
        PlayerProgress progress;
        progress.Load(RecordOf(c.completed, 0, {}));
        EXPECT_EQ(progress.LevelId(), c.levelId) << "completed " << c.completed;
        EXPECT_TRUE(progress.TutorialIsOver().Value());
    }

    // Past the default part a saved sequence without a usable position is replaced.
    PlayerProgress progress;
    // Three wins use up the three default levels. Position 0 is not inside an empty sequence, so a
    // random one of two levels is drawn.
    progress.Load(RecordOf(3, 0, {}));
    EXPECT_EQ(progress.Sequence().size(), 2u);
    EXPECT_EQ(progress.PositionInSequence(), 0u);
    EXPECT_NE(progress.LevelId(), 0u);
}

TEST_F(PlayerProgressTest, ASavedPositionAtTheEndOfItsSequenceStartsANewRandomOne) {
    LoadSettings(FiveLevels());
    PlayerProgress progress;
    // Position 2 is one past the last index of {4, 5}, so nothing is left to play in it. Position
    // 1, loaded below, still points at level 5, and that sequence is kept.
    progress.Load(RecordOf(10, 2, {4, 5}));
    EXPECT_EQ(progress.PositionInSequence(), 0u);
    EXPECT_EQ(progress.Sequence().size(), 2u);

    PlayerProgress kept;
    kept.Load(RecordOf(10, 1, {4, 5}));
    EXPECT_EQ(kept.Sequence(), (std::vector<uint32_t>{4, 5}));
    EXPECT_EQ(kept.LevelId(), 5u);
}

TEST_F(PlayerProgressTest, WinningTheLastLevelOfASequenceStartsTheNextAtItsFirstLevel) {
    LoadSettings(FiveLevels());
    PlayerProgress progress;
    progress.Load(RecordOf(10, 1, {4, 5}));
    // Seeded because this win comes at the last place of {4, 5} and draws a new sequence, which
    // makes the run repeatable.
    engine::Random::InitState(3);
    progress.IncLevel();
    EXPECT_EQ(progress.Level(), 11u);
    EXPECT_EQ(progress.PositionInSequence(), 0u);
    ASSERT_EQ(progress.Sequence().size(), 2u);
    EXPECT_EQ(progress.LevelId(), progress.Sequence().front());
}

TEST_F(PlayerProgressTest, TheTutorialEndsWithTheWinThatCompletesItAndIsAnnouncedOnce) {
    LoadSettings();
    PlayerProgress progress;
    // An empty record is a new game.
    progress.Load(DataGame{});
    std::vector<bool> heard;
    // A subscriber is told the current value at once, which accounts for the first false in heard.
    // The second win adds the true.
    progress.TutorialIsOver().Subscribe([&heard](bool over) { heard.push_back(over); });

    EXPECT_EQ(progress.LevelId(), 1u);
    progress.IncLevel();
    EXPECT_EQ(progress.LevelId(), 2u);
    progress.IncLevel();
    // After two wins the combined sequence 1, 2, 5, 3, 4 is swapped for the default one alone,
    // with the position back at its start.
    EXPECT_EQ(progress.Sequence(), (std::vector<uint32_t>{5, 3, 4})) << "the tutorial levels are gone";
    EXPECT_EQ(progress.LevelId(), 5u);
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
}

// A level that cannot be built is passed over without a win; skipping the last tutorial
// level ends the tutorial, so the next win does not start the default sequence over.
TEST_F(PlayerProgressTest, SkippingALevelMovesOnWithoutAWin) {
    LoadSettings();
    PlayerProgress progress;
    progress.Load(DataGame{});
    progress.SkipLevel();
    EXPECT_EQ(progress.LevelId(), 2u);
    // The second skip leaves the last tutorial level, so the default sequence starts at 5. The win
    // after it must move on to 3; if the end of the tutorial hung on the win count alone, that win
    // could start the default sequence over.
    progress.SkipLevel();
    EXPECT_TRUE(progress.TutorialIsOver().Value());
    EXPECT_EQ(progress.LevelId(), 5u);
    progress.IncLevel();
    EXPECT_EQ(progress.LevelId(), 3u);
    EXPECT_EQ(progress.Level(), 1u) << "only the win counts";
}

TEST_F(PlayerProgressTest, WhoeverHearsTheTutorialEndFindsTheLevelThatFollowsIt) {
    LoadSettings();
    PlayerProgress progress;
    progress.Load(DataGame{});
    std::vector<uint32_t> heardAt;
    // The level is read inside the callback, so the sequence and position must be up to date
    // before the change is announced.
    progress.TutorialIsOver().Subscribe([&](bool) { heardAt.push_back(progress.LevelId()); });
    progress.Load(RecordOf(3, 0, {}));
    progress.Load(RecordOf(1, 0, {}));
    progress.IncLevel();
    // 1 comes from subscribing. Three wins less two tutorial levels give index 1 of 5, 3, 4, level
    // 3. One win is still in the tutorial, level 2, and the next win ends it at level 5.
    EXPECT_EQ(heardAt, (std::vector<uint32_t>{1, 3, 2, 5}));
}

TEST_F(PlayerProgressTest, ATutorialWithoutDefaultSequenceIsFollowedByARandomOne) {
    // One tutorial level and an empty default sequence, so the first win leads straight to a
    // random one. Its pattern asks for COMMON levels only, which rules out level 1.
    LoadSettings(CatalogueOf({LevelOf(1, TUTORIAL), LevelOf(2, COMMON), LevelOf(3, COMMON)}, {},
                             {PatternOf({COMMON, COMMON})}));
    PlayerProgress progress;
    progress.Load(DataGame{});
    EXPECT_EQ(progress.LevelId(), 1u);
    progress.IncLevel();
    EXPECT_TRUE(progress.TutorialIsOver().Value());
    ASSERT_EQ(progress.Sequence().size(), 2u);
    EXPECT_EQ(progress.PositionInSequence(), 0u);
    EXPECT_NE(progress.LevelId(), 1u);
    // The drawn sequence is saved with the progress, so a restart continues in it and does not
    // draw another.
    EXPECT_EQ(Restarted(progress)->LevelId(), progress.LevelId());
}

TEST_F(PlayerProgressTest, ARestartAfterAnyWinContinuesAtTheSameLevel) {
    LoadSettings();
    engine::Random::InitState(5);
    PlayerProgress playing;
    playing.Load(DataGame{});
    // The tutorial, the default sequence and three random sequences.
    for (int win = 0; win <= 14; ++win) {
        SCOPED_TRACE("after " + std::to_string(win) + " wins");
        const auto resumed = Restarted(playing);
        EXPECT_EQ(resumed->Level(), playing.Level());
        // The position must lie inside the sequence, or reading the level id below would throw.
        ASSERT_LT(resumed->PositionInSequence(), resumed->Sequence().size());
        EXPECT_EQ(resumed->LevelId(), playing.LevelId());
        EXPECT_EQ(resumed->TutorialIsOver().Value(), playing.TutorialIsOver().Value());

        // The resumed game goes on exactly as the uninterrupted one does.
        engine::Random::InitState(100 + static_cast<uint32_t>(win));
        resumed->IncLevel();
        // Both games draw from the one shared generator. Without seeding it again, the second
        // would continue where the first stopped and could get a different sequence.
        engine::Random::InitState(100 + static_cast<uint32_t>(win));
        playing.IncLevel();
        EXPECT_EQ(resumed->LevelId(), playing.LevelId());
        EXPECT_EQ(resumed->Sequence(), playing.Sequence());
    }
}

TEST_F(PlayerProgressTest, APositionTheCatalogueCannotHoldIsNeverUsed) {
    LoadSettings();
    struct Case {
        const char* name;
        DataGame saved;
        uint32_t levelId;
    };
    // In each case the win count decides and the position is ignored. Three wins, for example,
    // give index 3 - 2 = 1 of the default 5, 3, 4, which is level 3, whatever the stale {1, 2}
    // says.
    const std::vector<Case> cases = {
        {"inside the tutorial, a position far out", RecordOf(1, 40, {1, 2, 5, 3, 4}), 2},
        {"inside the default part, a stale sequence", RecordOf(3, 9, {1, 2}), 3},
        {"a new game with a stray position", RecordOf(0, 7, {}), 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerProgress progress;
        progress.Load(c.saved);
        EXPECT_EQ(progress.LevelId(), c.levelId);
    }
}

TEST_F(PlayerProgressTest, SavingKeepsTheLevelRewardRecordAsLoaded) {
    LoadSettings();
    // Four wins at position 2 is level 4, the last of the default sequence, so the next win
    // completes that part and resets the position to 0.
    DataGame saved = RecordOf(4, 2, {5, 3, 4});
    // PlayerProgress has to carry the reward fields from Load to Save, although winning a level
    // does not change them here.
    saved.progress.levelReward.itemId = 1002;
    saved.progress.levelReward.progress = 37.5f;
    PlayerProgress progress;
    progress.Load(saved);
    progress.IncLevel();
    // A fresh record, so the reward values checked below can come only from the progress object.
    DataGame written;
    progress.Save(written);
    EXPECT_EQ(written.progress.completed, 5u);
    EXPECT_EQ(written.progress.position, 0u) << "the default part ended with that win";
    EXPECT_EQ(written.progress.levelReward.itemId, 1002u);
    EXPECT_EQ(written.progress.levelReward.progress, 37.5f);
}

TEST_F(PlayerProgressTest, JumpingToALevelIsAsThoughThePlayerHadJustReachedIt) {
    LoadSettings();
    struct Case {
        uint32_t level;
        uint32_t wins;  // that lead to it
        bool tutorialIsOver;
        uint32_t next;  // after a win; 0: a random sequence starts
    };
    // The wins are the levels that come before: level 3 follows two tutorial levels and level 5,
    // which makes 3. Level 6 is in neither fixed part, so it counts as reached after all 2 + 3 = 5
    // of them, and a win there starts a random sequence.
    for (const Case c : {Case{1, 0, false, 2}, Case{2, 1, false, 5}, Case{3, 3, true, 4}, Case{6, 5, true, 0}}) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        PlayerProgress progress;
        // Each case begins at level 4 with four wins, so the jumps go backward as well as forward.
        progress.Load(RecordOf(4, 2, {5, 3, 4}));
        progress.JumpTo(c.level);
        EXPECT_EQ(progress.LevelId(), c.level);
        EXPECT_EQ(progress.Level(), c.wins);
        EXPECT_EQ(progress.TutorialIsOver().Value(), c.tutorialIsOver);
        EXPECT_EQ(Restarted(progress)->LevelId(), c.level) << "a restart resumes there";
        progress.IncLevel();
        if (c.next != 0) {
            EXPECT_EQ(progress.LevelId(), c.next);
        } else {
            EXPECT_EQ(progress.Sequence().size(), 3u);
            EXPECT_EQ(progress.PositionInSequence(), 0u);
        }
    }

    PlayerProgress progress;
    progress.Load(RecordOf(4, 2, {5, 3, 4}));
    // The id is checked before anything is changed, so after the exception the progress still
    // stands at index 2 of {5, 3, 4}.
    EXPECT_THROW(progress.JumpTo(9), std::out_of_range);
    EXPECT_EQ(progress.LevelId(), 4u) << "a level the catalogue lacks changes nothing";
}

TEST_F(PlayerProgressTest, TheCurrentLevelNeedsASequence) {
    LoadSettings();
    // Constructed but never loaded, so its sequence is empty and there is no entry to read.
    const PlayerProgress progress;
    EXPECT_THROW(progress.LevelId(), std::out_of_range);
}

// No settings are loaded here, and the constructor itself throws, before any Load.
TEST_F(PlayerProgressTest, MakingItNeedsTheCatalogue) { EXPECT_THROW(PlayerProgress{}, engine::NullReferenceException); }

}  // namespace
}  // namespace game::meta_test
