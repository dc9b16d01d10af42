#pragma once
// The early boss: a car that drives ahead of the player's vehicle (any vehicle: the bonus
// stage's or a race's). When the vehicle comes within `distance` it swerves into the
// vehicle's lane; from then on it runs its stages in order: a stage's obstacles (`sky`
// and `ground` of that stage) grow to `targetScale`, then it fires bullets back from
// `gunPoint` for `peregrewCounter` seconds, rests `waitingForPeregrew` seconds, and the
// next stage grows, until the stages run out.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

class PlayerControl;

struct BossControllerFields {
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> particle;
    engine::Ref<engine::GameObject> gunPoint;
    float peregrewCounter = 2;
    float waitingForPeregrew = 1;
    float waitingCounter = 0;
    engine::Ref<engine::GameObject> bullet;
    float timeout = 0.3f;
    float curTimeoiut = 0;
    float counter = 0;
    std::vector<engine::Ref<engine::GameObject>> sky;
    std::vector<engine::Ref<engine::GameObject>> ground;
    int number = 0;
    float animationsSpeed = 5;
    float distance = 30;
    bool change = false;
    float bulletSpeed = 10;
    float targetScale = 6;
    bool changeRoad = false;
    bool objects = false;
    bool logicActive = false;
    float speed = 10;
};

class BossController : public engine::Component, public BossControllerFields {
public:
    static void RegisterFields();

    BossController() = default;
    BossController(const BossController& other) : Component(other), BossControllerFields(other) {}

    // The level's vehicle, when it is the current game's (null for the bonus vehicle).
    PlayerControl* control() const { return control_.Get(); }

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void Fire();
    void GrowStage(float step);

    engine::Ref<PlayerControl> control_;
};

}  // namespace game
