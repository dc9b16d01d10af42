#pragma once
// A target with hit points standing on the track. Every Damage(HP) drops HP coins that
// fly into the counter; every spawnBomb-th hit it answers with bombCount bombs, spawnCount
// seconds apart, while it still has hit points. A target with touchDamage takes that much
// damage each time the player's vehicle runs into it, and once its hit points are gone it
// is broken and leaves the track.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

struct EnemyInfoFields {
    engine::Ref<engine::GameObject> bomb;
    engine::Ref<engine::GameObject> coin;  // carries Money
    engine::Ref<engine::GameObject> traectory;
    engine::Ref<engine::GameObject> effcet;
    int hp = 100;
    int spawnBomb = 5;
    int bombCount = 2;
    float spawnCount = 0.5f;
    int touchDamage = 0;  // 0: only hits handed in by Damage count
};

class EnemyInfo : public engine::Component, public EnemyInfoFields {
public:
    static void RegisterFields();

    EnemyInfo() = default;
    EnemyInfo(const EnemyInfo& other) : Component(other), EnemyInfoFields(other) {}

    void Damage(int HP);

    int minus = 0;
    int bCount = 0;
    float spawn = 0;
    bool spawnActive = false;

protected:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

private:
    void ThrowBomb();

    int vehicleTouches_ = 0;  // the vehicle's colliders inside: its hull and its sensor
};

}  // namespace game
