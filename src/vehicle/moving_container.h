#pragma once
// A container that moves along the track. ContainerTriger, on a child of the container,
// sets the container's path follower going when the player's vehicle (layer 8 or 9)
// enters it. ContainerMove moves an object to a target (and turns it) once setStart() is
// called, for events of the level's own.

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/spline/path_follower.h"

namespace game {

class PlayerControl;

class ContainerTriger : public engine::Component {
public:
    static void RegisterFields();

    engine::Ref<engine::PathFollower> cont;
    engine::Ref<engine::GameObject> player;
    engine::Ref<PlayerControl> control;
    bool changeParent = true;

    void StopFollow();

protected:
    void Start() override;
    void OnTriggerEnter(engine::Collider& other) override;
};

class ContainerMove : public engine::Component {
public:
    static void RegisterFields();

    bool isStart = false;
    float speed = 20;
    float rotate = 0;
    float rotateSpeed = 0.5f;
    engine::Ref<engine::GameObject> targetPos;
    bool rotation = false;
    engine::Vector3 targetRot{0, 0, 0};

    void setStart() { isStart = true; }
    engine::Vector3 TargetPos() const;
    engine::Quaternion RotTarget() const { return engine::EulerDegrees(targetRot); }

protected:
    void FixedUpdate() override;
};

}  // namespace game
