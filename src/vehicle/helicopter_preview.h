#pragma once
// A helicopter fly-by: it waits until the player's vehicle is within _activateRadius
// along x, then flies along its own left for _flyTime seconds, laying a stream of fast
// rockets down in front of the player from its two launch points in turn.

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "vehicle/helicopter_rocket.h"

namespace game {

class HelicopterPreview : public engine::Component {
public:
    static void RegisterFields();

    enum class State { WAITING_PLAYER = 0, WORKING = 1, FINISHED = 2 };

    float _activateRadius = 10;
    float _flyTime = 5;
    float _flySpeed = 5;
    float _carpetBombingFireRate = 0.1f;
    engine::Ref<HelicopterRocket> _fastRocket;
    engine::Ref<engine::GameObject> _rocketMuzzle1;
    engine::Ref<engine::GameObject> _rocketMuzzle2;
    State _state = State::WAITING_PLAYER;

    void Activate();
    int ShotsFired() const { return shots_; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Routine WorkRoutine();
    engine::Routine CarpetBombingRoutine();
    void Fire();

    engine::Ref<engine::GameObject> player_;
    int shots_ = 0;
};

}  // namespace game
