#include "app/session.h"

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

namespace game {

void Session::Init(Callback victory, Callback lose) {
    _victory = std::move(victory);
    _lose = std::move(lose);
}

engine::Routine Session::LoadLevel(int /*level*/) {
    WindowsController& windows = LevelWindows();
    if (auto* main = windows.GetOrCreateWindow<MainWindow>()) main->Show();
    if (auto* counter = windows.GetOrCreateWindow<CoinsCounterWindow>()) counter->Show();
    TryClear();
    CreateLevel(Save::Progress().LevelId());
    Subscribe(*level_);
    level_->Init();
    co_await engine::NextFrame{};
}

Session* Session::Current() {
    G* root = G::Instance();
    return root && root->Game() ? root->Game()->Session() : nullptr;
}

engine::Routine Session::Launch() {
    _earnedCoinsAmount = 0;
    coinsOnTheWay_ = 0;
    co_await engine::NextFrame{};
    level_->Play();
}

void Session::TryClear() {
    engine::GameObject* holder = levelHolder_.Get();
    if (!holder) return;
    if (game::Level* level = level_.Get()) Unsubscribe(*level);
    engine::Transform& holderTransform = holder->transform();
    for (int i = 0; i < holderTransform.childCount(); ++i) {
        engine::GameObject::Destroy(holderTransform.GetChild(i)->gameObject());
    }
    engine::GameObject::Destroy(holder);
    levelHolder_ = nullptr;
}

void Session::CreateLevel(uint32_t level) {
    if (!levelHolder_) levelHolder_ = engine::GameObject::Create("LevelHolder");
    engine::GameObject* prefab = LevelSettings::GetPrefabByID(level);
    engine::GameObject* instance = engine::GameObject::Instantiate(*prefab, &levelHolder_->transform());
    instance->SetName("Level " + std::to_string(level));
    level_ = instance->GetComponent<game::Level>();
}

void Session::Subscribe(game::Level& level) {
    victorySubscription_ = level.OnVictory.Subscribe([this] {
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
