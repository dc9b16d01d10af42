#pragma once
// The root component of every level template. A level runs the traffic-light countdown,
// starts the race and ends in victory or loss; the two kinds of level add their own steps
// through the hooks.

#include "app/level_type.h"
#include "engine/core/component.h"
#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {
template <class T>
class ComponentRegistration;
}  // namespace engine

namespace game {

class TrafficLightWindow;

// What templates set on a Level. Its copy constructor copies all of it at once and none
// of the running state.
struct LevelFields {
    // The player's vehicle inside the level template (carries PlayerControl and
    // HealthComponent); authored per level.
    engine::Ref<engine::GameObject> _player;
};

class Level : public engine::Component, public LevelFields {
public:
    // The bank's sounds of the two outcomes.
    static constexpr const char* WIN_SOUND = "win";
    static constexpr const char* LOSE_SOUND = "lose";

    engine::Event<> OnVictory;
    engine::Event<> OnLose;

    Level() = default;
    // A copy keeps the authored references; its events start without subscribers.
    Level(const Level& other) : Component(other), LevelFields(other) {}

    virtual LevelType Type() const = 0;
    // Puts the camera on the start rig and remembers where the player starts.
    virtual void Init();
    // Starts the pre-play routine: the traffic light, then the race.
    virtual void Play();
    // The first result ends the level: a later victory, loss or death is ignored.
    virtual void Victory();
    void Lose();
    bool Ended() const { return ended_; }

    engine::GameObject* Player() const { return _player.Get(); }

    // The fields every level type has in templates.
    template <class T>
    static engine::ComponentRegistration<T>& RegisterSharedFields(engine::ComponentRegistration<T>& registration) {
        return registration.Field("_player", &Level::_player);
    }
    const engine::Vector3& StartPosition() const { return startPosition_; }

protected:
    virtual void PrepareTrafficLightWindow(TrafficLightWindow* /*window*/) {}
    virtual void PrePlayAction() {}
    virtual void OnStartRace() {}
    // Both outcomes call it once, before the result's window is shown.
    virtual void OnEnded() {}

    void StartRace();

private:
    engine::Routine PrePlayRoutine();
    void OnPlayerDiedEventHandler();
    // The end of a level that both outcomes share: the race windows are closed.
    void CloseRaceWindows();

    engine::Vector3 startPosition_{0, 0, 0};
    bool ended_ = false;
};

}  // namespace game
