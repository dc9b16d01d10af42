#pragma once
// One run of levels: builds the current level under its holder, tallies the coins of the
// run and starts the level. The game loop owns exactly one.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "util/game_exception.h"

namespace game {

class Level;

// No level of the game can be built: the game cannot go on.
class NoPlayableLevelException : public GameException {
public:
    using GameException::GameException;
};

class Session : public engine::Component {
public:
    using Callback = std::function<void()>;
    // Hears of a level that could not be built: its id and why.
    using BrokenCallback = std::function<void(uint32_t, const std::string&)>;

    // The game loop's session; null before the service root and its loop exist.
    static Session* Current();

    void Init(Callback victory, Callback lose, BrokenCallback broken = {});

    // Builds the current level of the player's progress (the argument is not used),
    // initialises it and waits one frame. A level that cannot be built is reported and
    // skipped for the next one of the sequence, without counting a win; when no level
    // can be built at all, it throws NoPlayableLevelException.
    engine::Routine LoadLevel(int level);
    // Resets the coin tally, waits one frame and plays the level.
    engine::Routine Launch();

    // The one place where the coins of a level are counted.
    void AddEarnedCoins(int amount) { _earnedCoinsAmount += amount; }
    int EarnedCoins() const { return _earnedCoinsAmount; }
    // Coins counted already that are still flying to the counter: the counter shows the
    // tally without them, so it counts up as they arrive.
    void AddCoinsOnTheWay(int amount) { coinsOnTheWay_ += amount; }
    void CoinArrived() { coinsOnTheWay_ = coinsOnTheWay_ > 0 ? coinsOnTheWay_ - 1 : 0; }
    int CoinsArrived() const { return _earnedCoinsAmount - coinsOnTheWay_; }

    // Destroys the level holder and everything under it, if there is one.
    void TryClear();
    // Instantiates the template of level under the holder, named "Level <id>".
    void CreateLevel(uint32_t level);

    // The level built last; null once it is gone.
    game::Level* Level() const { return level_.Get(); }
    // The player's vehicle in that level; null while there is none.
    engine::GameObject* Player() const;
    engine::GameObject* LevelHolder() const { return levelHolder_.Get(); }

private:
    void Subscribe(game::Level& level);
    void Unsubscribe(game::Level& level);

    // Builds and initialises the current level; false (reported) when it cannot be built.
    bool TryBuildCurrentLevel();

    Callback _victory;
    Callback _lose;
    BrokenCallback _broken;
    int _earnedCoinsAmount = 0;
    int coinsOnTheWay_ = 0;
    engine::Ref<game::Level> level_;
    engine::Ref<engine::GameObject> levelHolder_;
    engine::Subscription victorySubscription_;
    engine::Subscription loseSubscription_;
};

}  // namespace game
