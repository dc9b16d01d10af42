/*
 * Runs level loading and launching as routines on the session and passes each outcome on to the
 * rest of the game. Init has to come first, because the other steps go through session_. The
 * callbacks it hands over lead a win or loss into SaveAndRaise, which saves before raising
 * OnComplete.
 */
#include "app/game_loop.h"

#include "app/g.h"
#include "app/session.h"
#include "engine/core/game_object.h"
#include "engine/platform/application.h"
#include "engine/templates/component_registry.h"
#include "util/log.h"

namespace game {

void GameLoop::Init() {
    engine::GameObject* holder = engine::GameObject::Create("Session", &transform());
    session_ = holder->AddComponent<game::Session>();
    session_->Init([this] { OnVictory(); }, [this] { OnLose(); },
                   [this](uint32_t id, const std::string& why) { OnLevelBroken.Raise(id, why); });
}

void GameLoop::CreateLevel() { StartRoutine(CreateLevelRoutine()); }

engine::Routine GameLoop::CreateLevelRoutine() {
    try {
        co_await session_->LoadLevel(-1);
    } catch (const NoPlayableLevelException& error) {
        Log::Error(std::string(error.what()));
        engine::Application::RequestQuit(1);
    }
}

void GameLoop::LaunchLevel() {
    // Listeners hear of the launch before the session's own launch routine is started.
    OnLaunch.Raise();
    StartRoutine(session_->Launch());
}

void GameLoop::CreateAndLaunch(int level) { StartRoutine(CreateAndLaunchRoutine(level)); }

engine::Routine GameLoop::CreateAndLaunchRoutine(int level) {
    co_await session_->LoadLevel(level);
    // Reached only once loading has finished; an exception from LoadLevel ends the routine before
    // the launch.
    LaunchLevel();
}

// Unlike a win or loss, a skip raises the result without saving first.
void GameLoop::SkipLevel() { OnComplete.Raise(EnumLevelResult::SKIP); }

void GameLoop::OnVictory() { SaveAndRaise(EnumLevelResult::WIN); }

void GameLoop::OnLose() { SaveAndRaise(EnumLevelResult::FAIL); }

void GameLoop::SaveAndRaise(EnumLevelResult result) {
    // The result is on disk before anyone hears of it, so a crash after the win screen
    // shows never takes the level back.
    if (G* root = G::Instance()) root->SaveGameState();
    OnComplete.Raise(result);
}

void GameLoop::RegisterFields() {
    engine::ComponentRegistry::Register<GameLoop>("GameLoop");
}

}  // namespace game
