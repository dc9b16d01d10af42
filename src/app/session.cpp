/*
 * Builds the player's current level under a holder object, passes its result events to the
 * callbacks given to Init, and keeps the run's coin tally. LoadLevel tries levels until one
 * builds, moving the saved progress past each that fails, and Launch then plays it. Init should
 * come first so that results and failures are heard, and Launch needs a level that LoadLevel has
 * built.
 */
#include "app/session.h"

#include <exception>
#include <optional>
#include <string>

#include "app/g.h"
#include "app/game_loop.h"
#include "app/level.h"
#include "app/level_settings.h"
#include "app/level_windows.h"
#include "app/player_progress.h"
#include "engine/core/game_object.h"
#include "loot/coins_counter_window.h"
#include "save/save.h"
#include "screens/main_window.h"
#include "ui/windows_controller.h"
#include "util/log.h"

namespace game {

namespace {

// How many levels in a row may fail to build before the game gives up: more than a
// sequence holds, so one broken level type cannot end the game.
constexpr int kMostBrokenLevelsInARow = 64;

}  // namespace

void Session::Init(Callback victory, Callback lose, BrokenCallback broken) {
    _victory = std::move(victory);
    _lose = std::move(lose);
    _broken = std::move(broken);
}

engine::Routine Session::LoadLevel(int /*level*/) {
    WindowsController& windows = LevelWindows();
    MainWindow* main = windows.GetOrCreateWindow<MainWindow>();
    if (main) main->Show();
    if (auto* counter = windows.GetOrCreateWindow<CoinsCounterWindow>()) counter->Show();
    std::optional<uint32_t> skipped;
    for (int attempt = 0;; ++attempt) {
        // Attempts 0 to 63 each try a level; the throw comes at 64, before another build.
        if (attempt == kMostBrokenLevelsInARow) {
            throw NoPlayableLevelException("Session.LoadLevel: " + std::to_string(attempt) +
                                           " levels in a row cannot be built; the game cannot go on.");
        }
        if (TryBuildCurrentLevel()) break;
        // Read before SkipLevel moves the progress on. Only the first skipped id is kept, so the
        // notice names that one even when several fail.
        if (!skipped) skipped = Save::Progress().LevelId();
        Save::Progress().SkipLevel();
    }
    if (main) main->ShowNotice(skipped ? MainWindow::SkippedLevelNotice(*skipped) : "");
    co_await engine::NextFrame{};
}

bool Session::TryBuildCurrentLevel() {
    TryClear();
    // Read outside the try: progress without a current level is no broken level, so its exception
    // leaves LoadLevel instead of causing a skip.
    const uint32_t id = Save::Progress().LevelId();
    try {
        CreateLevel(id);
        if (!level_) throw engine::NullReferenceException("the template has no Level component");
        // Subscribed before Init, so a result raised during Init already reaches the callbacks.
        Subscribe(*level_);
        level_->Init();
        return true;
    } catch (const std::exception& error) {
        Log::Error("Session.LoadLevel: Level " + std::to_string(id) + " cannot be built: " + error.what());
        // Removes whatever was built before the failure, so the next attempt starts with a new
        // holder.
        TryClear();
        if (_broken) _broken(id, error.what());
        return false;
    }
}

Session* Session::Current() {
    G* root = G::Instance();
    return root && root->Game() ? root->Game()->Session() : nullptr;
}

engine::Routine Session::Launch() {
    // The tally is cleared before the wait, so coins added during that frame count towards the new
    // run.
    _earnedCoinsAmount = 0;
    coinsOnTheWay_ = 0;
    co_await engine::NextFrame{};
    level_->Play();
}

void Session::TryClear() {
    engine::GameObject* holder = levelHolder_.Get();
    if (!holder) return;
    // The handlers capture this session, so they are detached before the level is destroyed.
    if (game::Level* level = level_.Get()) Unsubscribe(*level);
    engine::Transform& holderTransform = holder->transform();
    for (int i = 0; i < holderTransform.childCount(); ++i) {
        engine::GameObject::Destroy(holderTransform.GetChild(i)->gameObject());
    }
    engine::GameObject::Destroy(holder);
    // Cleared so that CreateLevel makes a new holder instead of filling the destroyed one.
    levelHolder_ = nullptr;
}

void Session::CreateLevel(uint32_t level) {
    if (!levelHolder_) levelHolder_ = engine::GameObject::Create("LevelHolder");
    engine::GameObject* prefab = LevelSettings::GetPrefabByID(level);
    engine::GameObject* instance = engine::GameObject::Instantiate(*prefab, &levelHolder_->transform());
    instance->SetName("Level " + std::to_string(level));
    // Null when the template's root has no Level; TryBuildCurrentLevel turns that into a build
    // failure.
    level_ = instance->GetComponent<game::Level>();
}

void Session::Subscribe(game::Level& level) {
    victorySubscription_ = level.OnVictory.Subscribe([this] {
        // The callback is looked up when the event fires, so a later Init takes effect without
        // subscribing again.
        if (_victory) _victory();
    });
    loseSubscription_ = level.OnLose.Subscribe([this] {
        if (_lose) _lose();
    });
}

void Session::Unsubscribe(game::Level& level) {
    level.OnVictory.Unsubscribe(victorySubscription_);
    level.OnLose.Unsubscribe(loseSubscription_);
}

engine::GameObject* Session::Player() const {
    const game::Level* level = Level();
    return level ? level->Player() : nullptr;
}

}  // namespace game
