#pragma once
// The component of the persistent "Main/Game" object: owns the session and tells the rest
// of the game when a level is launched and how it ended.

#include <cstdint>
#include <string>

#include "app/level_result.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace game {

class Session;

class GameLoop : public engine::Component {
public:
    static void RegisterFields();

    engine::Event<> OnLaunch;
    engine::Event<EnumLevelResult> OnComplete;
    // A level that could not be built and was skipped: its id and why.
    engine::Event<uint32_t, std::string> OnLevelBroken;

    GameLoop() = default;
    // A copy (of the template) starts without a session and without subscribers.
    GameLoop(const GameLoop& other) : Component(other) {}

    // Creates the session on a child object named "Session".
    void Init();
    // Builds the current level and shows the main screen; when no level can be built the
    // game says so and quits with a failure.
    void CreateLevel();
    void LaunchLevel();
    // Builds the current level, then launches it (the argument is not used).
    void CreateAndLaunch(int level);
    void SkipLevel();

    game::Session* Session() const { return session_.Get(); }

private:
    engine::Routine CreateAndLaunchRoutine(int level);
    engine::Routine CreateLevelRoutine();
    void OnVictory();
    void OnLose();
    // Saves the game, then raises OnComplete with result.
    void SaveAndRaise(EnumLevelResult result);

    engine::Ref<game::Session> session_;
};

}  // namespace game
