#pragma once
// A fight against the boss helicopter: the traffic light announces the boss, the fight
// starts with the race, and the level is won when the boss's hit points are gone and
// lost when the player's are. The track has no finish: it runs on until one of the two
// is beaten.

#include "app/level.h"
#include "boss/helicopter_component.h"

namespace game {

// What templates set on a BossLevel. Its copy constructor copies all of it at once and
// none of the running state.
struct BossLevelFields {
    engine::Ref<HelicopterComponent> _boss;
};

class BossLevel : public Level, public BossLevelFields {
public:
    static void RegisterFields();

    BossLevel() = default;
    BossLevel(const BossLevel& other) : Level(other), BossLevelFields(other) {}

    LevelType Type() const override { return LevelType::BOSS; }
    void Init() override;
    void Victory() override;

    HelicopterComponent* Boss() const { return _boss.Get(); }

protected:
    void PrepareTrafficLightWindow(TrafficLightWindow* window) override;
    void OnStartRace() override;
    void OnEnded() override;

private:
    void OnBossDied();
};

}  // namespace game
