#pragma once
// One coin: a pick-up on the track (counted at the touch, it rises and spins), a coin
// thrown out of a broken object that hops, waits and flies into the on-screen counter
// (or to a fixed point), or a screen coin waiting in front of the camera until told to
// fly.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"

namespace game {

// What templates set on a LootCoin. Its copy constructor copies all of it at once and
// none of the running state.
struct LootCoinFields {
    engine::Ref<engine::GameObject> _design;
    float _rotateDuration = 1;
    float _jumpDuration = 1;
    float _waitDuration = 1;
    float _counterMoveDuration = 1;
    engine::Ref<engine::GameObject> _collectEffect;
    engine::Ref<engine::GameObject> _destroyFx;
};

class LootCoin : public engine::Component, public LootCoinFields {
public:
    static void RegisterFields();

    enum class MoveTarget { PLAYER = 0, COUNTER = 1, MARIO = 2 };

    LootCoin() = default;
    LootCoin(const LootCoin& other) : engine::Component(other), LootCoinFields(other) {}

    // std::out_of_range naming "target" for a value outside MoveTarget.
    void Init(MoveTarget target, bool doJump, bool onGround, float delay, bool autoMove);
    // Starts the prepared flight, unless it is already under way.
    void Move();
    void SetRotateSpeed(float value) { _rotateDuration = value; }
    // A coin of a level's burst, counted in the session already and on its way to the
    // counter: on arrival the counter shows the session's coins that have arrived, not
    // the saved balance.
    void MarkCountedInSession() { countedInSession_ = true; }

    bool isFlying() const { return _move.IsPlaying(); }

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;

private:
    void PickUp();
    void PlaceOnGround();
    engine::Sequence BuildIntro(bool doJump, float delay);
    engine::Sequence BuildFlight(MoveTarget target, bool onGround);
    void FlyToCounter(float t);
    void Arrive();

    engine::Vector3 _startPos{0, 0, 0};
    engine::Sequence _move;
    engine::Tween _rotation;
    bool countedInSession_ = false;
    bool initialised_ = false;  // picked up, or sent off: no pick-up any more
};

}  // namespace game
