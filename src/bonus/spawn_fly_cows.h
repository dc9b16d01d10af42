#pragma once
// The cow shower of the bonus run: once the vehicle is in the bonus run (Control::set2),
// a cow (`cows`) every `count` seconds at a random point of the spawner's box (its
// position and scale, X and Y; Z -1) until `countSpawn` have fallen. Every cow that is caught or lands reports CowDead(); once all `spawn` are gone
// the run ends: the vehicle's BonusGameControl is switched off, `win` is shown and the
// vehicle drives off to the right.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class SpawnFlyCows : public engine::Component {
public:
    static void RegisterFields();

    double count = 1;    // seconds between cows
    int countSpawn = 10; // cows left to spawn
    int spawn = 0;       // cows in all
    int dead = 0;        // cows gone
    int caught = 0;      // of those, caught by the vehicle
    double cnt = 0;      // countdown to the next cow
    engine::Ref<engine::GameObject> cows;
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> win;
    bool end = false;

    void CowDead();
    void CowCaught() { ++caught; }

protected:
    void Start() override;
    void Update() override;

private:
    bool RunStarted() const;
    void SpawnCow();
};

}  // namespace game
