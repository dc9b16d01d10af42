#pragma once
// A turret by the road: it turns to look at the level's vehicle every physics step and,
// when it has a `bullet` and the vehicle is within `range`, fires one every `fireEvery`
// seconds from `muzzle` at `bulletSpeed` straight at it, until its hit points (an
// EnemyInfo on it or above it) are gone.

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace game {

struct GunControllerFields {
    engine::Ref<engine::GameObject> player;
    engine::Ref<engine::GameObject> bullet;
    engine::Ref<engine::GameObject> muzzle;
    float fireEvery = 0;  // 0: the turret only aims
    float bulletSpeed = 14;
    float range = 30;
};

class GunController : public engine::Component, public GunControllerFields {
public:
    static void RegisterFields();

    GunController() = default;
    GunController(const GunController& other) : Component(other), GunControllerFields(other) {}

protected:
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    bool ShotDown() const;
    void Fire();

    float reload_ = 0;
};

}  // namespace game
